/*
 * Offers a video in exchange for a revive and lets the player give up instead. OnShow hands the
 * whole revive path to the ad button as callbacks, so giving up is the one choice with a click
 * handler here.
 */
#include "windows/ad_revive/window_ad_revive.h"

#include "engine/templates/properties.h"
#include "run/level_manager.h"

namespace lanternfall {

void WindowAdRevive::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("reviveAdBtn", _adBtn);
}

void WindowAdRevive::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@GiveUpBtn", &WindowAdRevive::OnClickGiveUpBtn);
}

void WindowAdRevive::OnShow() {
  LevelManager& level = LevelManager::Instance();
  _adBtn->SetOffer({.Type = AdOfferType::Revive,
                    .Venue = level,
                    .Condition = [&level] { return level.IsReviveOfferOpen(); },
                    .Grant =
                        [&level] {
                          // The placement is read when the grant runs, not when the window opens.
                          level.CompleteAdReviveAfterTip(level.CurrentReviveAdPlacement());
                          return true;
                        },
                    .OnRewarded = {this, &WindowAdRevive::CloseWindowAnim}});
  OpenWindowAnim();
}

void WindowAdRevive::OnClickGiveUpBtn() {
  // Giving up is ignored while an ad is showing, so the offer isn't dropped under a video that may
  // still grant the revive.
  if (_adBtn->IsShowingAd()) return;
  LevelManager::Instance().GiveUpAdRevive();
  CloseWindowAnim();
}

}  // namespace lanternfall
