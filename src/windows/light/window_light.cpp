/*
 * Shows the current light as a number, a tint and a blinking marker over its band. RefreshInfo
 * redraws all of it from the level manager, both on opening and after the video's refill, so the
 * marker moves if the band has changed.
 */
#include "windows/light/window_light.h"

#include "engine/templates/properties.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/light_band.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void WindowLight::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("currLightValue", _currLightValue);
  properties.Field("lightImg", _lightImg);
  properties.Field("lightBkImg", _lightBkImg);
  properties.Field("lightAdBtn", _adBtn);
  properties.Field("highLight", _highlights);
}

Task<> WindowLight::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowLight::CloseWindowAnim});
  return {};
}

void WindowLight::OnShow() {
  OpenWindowAnim();
  RefreshInfo();
  // The refill belongs to the run, so it is given even if this window has been closed meanwhile.
  _adBtn->SetOffer({.Type = AdOfferType::RestoreLight,
                    .Venue = ViewDeck::GetUI<WindowPlayerInfo>(),
                    .Grant =
                        [] {
                          LevelManager& level = LevelManager::Instance();
                          level.SetCurrentMapLight(level.CurrentMapMaxLightValue());
                          return true;
                        },
                    .OnGranted = {this, &WindowLight::RefreshInfo}});
}

void WindowLight::RefreshInfo() {
  for (const Handle<Image>& highlight : _highlights) {
    // The previous blink and pointer swing are ended first, or they would go on beside the ones
    // started below when the same band is lit again.
    highlight->GetNode().EndOwnedWorkBelow();
    highlight->SetActive(false);
  }
  const int light = LevelManager::Instance().CurrentMapLightValue();
  const Color color = GetParsedLightColor(light);
  _lightImg->SetColor(color);
  // The halo scales the colour's own alpha: an alpha of 1 becomes 0.4.
  _lightBkImg->SetColor(color.WithAlpha(color.a * HaloAlpha));
  WriteLightValue(*_currLightValue, light, color);
  // The list must have an entry for each band index, in the same order; at() throws for an index
  // beyond it.
  PlayHighlight(*_highlights.at(GetLightColorIndex(light)));
}

void WindowLight::PlayHighlight(Image& highlight) {
  highlight.SetActive(true);
  highlight.SetAlpha(1);
  // Six passes of half a second alternate between 1 and 0.2, so the blink lasts 3 seconds and, the
  // count being even, ends fully visible. An odd count would leave it dimmed.
  TweenAlpha(highlight, BlinkAlpha, BlinkDuration).SetEase(Ease::InOutSine).SetLoops(BlinkPasses, LoopType::Yoyo);
  // Each highlight needs a child named Image, since the result is dereferenced unchecked.
  Node& pointer = *highlight.GetNode().Find("Image");
  pointer.SetX(-PointerTravel);
  BackAndForth(TweenX(pointer, 0, BlinkDuration));
}

}  // namespace lanternfall
