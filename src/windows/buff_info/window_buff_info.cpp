/*
 * Shows one buff as a card with its name and description. BuffId picks the buff, while IsUpgrade
 * switches the description and is passed on to the card.
 */
#include "windows/buff_info/window_buff_info.h"

#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "screens/common/fade_out_effect.h"
#include "screens/widgets/buff_icons.h"

namespace lanternfall {

void WindowBuffInfo::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("buffName", _buffName);
  properties.Field("buffDesc", _buffDesc);
  properties.Field("card", _card);
  properties.Field("buffEffect", _buffEffect);
}

Task<> WindowBuffInfo::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowBuffInfo::OnMaskClick});
  return {};
}

void WindowBuffInfo::OnShow() {
  const int buffId = Data().BuffId;
  _buffName->SetText(TBHelper::GetBuffName(buffId));
  _buffDesc->SetText(Data().IsUpgrade ? TBHelper::GetBuffUpgradeDesc(buffId) : TBHelper::GetBuffDesc(buffId));
  _card->Show(buffId, Data().IsUpgrade, false);
  OpenWindowAnim();
  // The wobble starts last, once Show has given the card its buff and the opening animation has
  // begun.
  _card->Wobble();
}

void WindowBuffInfo::OnMaskClick() {
  CloseWindowAnim();
  // The particles are faded separately from the window's own closing animation.
  FadeOutEffect(*_buffEffect);
}

}  // namespace lanternfall
