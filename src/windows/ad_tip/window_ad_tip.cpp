/*
 * Shows the text for what an ad placement has earned, either as a tip or as a window that runs a
 * callback when its mask is tapped. RewardText supplies the words for both.
 */
#include "windows/ad_tip/window_ad_tip.h"

#include <string>
#include <utility>

#include "data/display/common_setting.h"
#include "engine/core/log.h"
#include "engine/templates/properties.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

std::string RewardText(AdPlacementType placement) {
  return std::string(CommonSetting::AdRewardTipContent().GetOr(placement));
}

}  // namespace

void AdRewardTipUtility::ShowRewardTip(AdPlacementType placementType) {
  // A placement with no text shows no tip.
  if (const std::string text = RewardText(placementType); !text.empty()) ViewDeck::ShowTip(text);
}

void WindowAdTip::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("content", _content);
}

Task<> WindowAdTip::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowAdTip::OnClickMask});
  return {};
}

void WindowAdTip::OnShow() {
  OpenWindowAnim();
  _isClosed = false;
  _content->SetText(RewardText(Data().PlacementType));
}

void WindowAdTip::OnClickMask() {
  // exchange sets the flag and returns its old value, so a second tap before the window is gone
  // can't run OnClosed twice. OnShow clears it for the next showing.
  if (std::exchange(_isClosed, true)) return;
  Guarded([this] { Data().OnClosed(); });
  CloseWindowAnim();
}

}  // namespace lanternfall
