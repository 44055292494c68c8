/*
 * Lists the entries reported by the endless suffering manager as pooled rows in a scroll list.
 * Each showing builds the list anew, and a tap on the mask closes the window while its effect
 * fades.
 */
#include "windows/suffer_info/window_suffer_info.h"

#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "screens/common/fade_out_effect.h"

namespace lanternfall {

void WindowSufferInfo::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("infoList", _infoList);
  properties.Field("emptyCom", _emptyCom);
  properties.Field("buffEffect", _buffEffect);
}

Task<> WindowSufferInfo::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowSufferInfo::OnClickMask});
  return {};
}

void WindowSufferInfo::OnShow() {
  RefreshSufferInfo();
  OpenWindowAnim();
}

void WindowSufferInfo::RefreshSufferInfo() {
  // Rows of an earlier showing go back first, or they would stand beside the new ones.
  ClearSufferInfo();
  const auto entries = EndlessSufferingManager::Instance().GetCurrentSufferingInfoEntries();
  // Without entries the loop below adds nothing, and this node takes the list's place.
  _emptyCom->SetActive(entries.empty());
  for (const EndlessSufferingInfoEntry& entry : entries) {
    _sufferInfoComs.emplace_back(PoolManager::Instance().GetUIObj<SufferInfoCom>(
        SufferInfoCom::Path, _infoList->Content(), {.Text = entry.Text, .IsBeneficial = entry.IsBeneficial}));
  }
}

void WindowSufferInfo::OnClickMask() {
  CloseWindowAnim();
  FadeOutEffect(*_buffEffect);
}

}  // namespace lanternfall
