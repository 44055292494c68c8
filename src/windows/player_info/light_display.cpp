/*
 * Animates the lantern's number, colours and change label whenever the light changes. A change
 * goes either straight to PlayLightRefresh or, during a transition, into a held-back change that
 * is played once the doors open. While an animation runs, _playing holds its start and end values,
 * and its presence also tells the other methods that the button's visibility and the text are
 * taken care of until completion.
 */
#include "windows/player_info/light_display.h"

#include <fmt/core.h>

#include <utility>

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/audio/music_manager.h"
#include "framework/events/event_extensions.h"
#include "run/level_manager.h"
#include "windows/player_info/light_band.h"
#include "windows/transition/window_transition.h"

namespace lanternfall {

void LightDisplay::Describe(Properties& properties) {
  properties.Field("currLightValue", _currLightValue);
  properties.Field("changeLightValue", _changeLightValue);
  properties.Field("lightBtn", _lightBtn);
  properties.Field("lightBkImg", _lightBkImg);
  properties.Field("lightImg", _lightImg);
  properties.Field("lightBtnCanvasGroup", _lightBtnCanvasGroup);
}

void LightDisplay::InitLightDisplay() {
  Subscribe<PlayerLightChangedArgs>(this, &LightDisplay::OnPlayerLightChanged);
  WindowTransition::TransitionOpened.Add(this, &LightDisplay::OnTransitionOpened);

  const int light = LevelManager::Instance().CurrentMapLightValue();
  // The resting position that the button returns to after every shake, so it has to be taken
  // before the first animation.
  _lightBtnInitialPosition = _lightBtn->Position();
  _lightBkImg->SetColor(GetParsedLightColor(light));
  _lightImg->SetColor(GetParsedLightColor(light));
  ResetLightChangeText();
  SetCurrentLightText(light);
}

void LightDisplay::SetBattleLightButtonHidden(bool isHidden) {
  _isBattleLightButtonHidden = isHidden;
  // During an animation only the flag changes; CompleteLightRefreshAnimation applies it at the
  // end.
  if (!_playing) SetLightButtonVisible(!isHidden);
}

void LightDisplay::OnPlayerLightChanged(const PlayerLightChangedArgs& args) {
  // The event carries the new value and the amount: 70 after a change of -10 gives 80 to 70.
  const Change change{args.CurrentLightValue - args.ChangedAmount, args.CurrentLightValue};
  if (args.ChangedAmount != 0 && WindowTransition::ShouldDelayUntilTransitionOpened()) {
    QueueDelayedLightRefresh(change);
  } else {
    PlayLightRefresh(change);
  }
}

void LightDisplay::QueueDelayedLightRefresh(Change change) {
  // Successive changes merge: 80 to 70 followed by 70 to 65 is held as 80 to 65.
  _heldBack = Change{_heldBack.value_or(change).Before, change.After};
}

void LightDisplay::OnTransitionOpened() {
  // Emptied before playing, so the next opening does not replay the same change.
  if (const auto change = std::exchange(_heldBack, {})) PlayLightRefresh(*change);
}

// A change during another starts over from the first one's value, so that the label shows the total.
void LightDisplay::PlayLightRefresh(Change change) {
  if (change.Before != change.After) {
    // If 80 to 70 is playing when 70 to 60 arrives, the animation restarts as 80 to 60 and the
    // label reads -20.
    StartLightRefreshAnimation({_playing.value_or(change).Before, change.After});
  } else if (!_playing) {
    // Writing an unchanged value still redraws the map's maximum beside it.
    SetCurrentLightText(change.After);
  }
}

void LightDisplay::StartLightRefreshAnimation(Change change) {
  constexpr float Step = LightRefreshAnimDuration;
  // Set first, because the change label and the delayed callback below both read it.
  _playing = change;
  KillLightTweens();
  SetLightButtonVisible(true);
  SetCurrentLightText(change.Before);
  ResetLightChangeText();
  RefreshLightChangeText();
  // The label stands still for the first 0.5 seconds. In the next 0.5 it rises and fades while the
  // button shakes and the number counts to its new value.
  Sequence(*this)
      .InsertCallback(Step, [this] { StartCurrentLightTween(); })
      .Insert(Step, TweenY(_changeLightValue, 0, Step))
      .Insert(Step, TweenAlpha(_changeLightValue, 0, Step).SetEase(Ease::OutSine))
      .Insert(Step, ShakePosition(_lightBtn, Step, LightBtnShakeStrength, LightBtnShakeVibrato))
      .OnComplete([this] { CompleteLightRefreshAnimation(); });
}

void LightDisplay::StartCurrentLightTween() {
  TweenValue(*this, _displayedLightValue, _playing->After, LightRefreshAnimDuration,
             [this](int light) { SetCurrentLightText(light); });
  PlayLightColorTween(_playing->After);
}

void LightDisplay::PlayLightColorTween(int light) {
  MusicManager::Instance().PlayOnceShotSound("萤辉值变化");
  const Color color = GetParsedLightColor(light);
  TweenColor(_lightBkImg, color, LightRefreshAnimDuration);
  TweenColor(_lightImg, color, LightRefreshAnimDuration);
  // Each step stores the mixed colour, so that number updates in between draw with it instead of
  // jumping to the colour of their band.
  _lightTextColorTween = TweenValue(*this, _currentLightTextColor, color, LightRefreshAnimDuration, [this](Color mix) {
    _currentLightTextColor = mix;
    WriteLightValue(*_currLightValue, _displayedLightValue, mix);
  });
}

void LightDisplay::CompleteLightRefreshAnimation() {
  // With the colour tween ended, the next line takes the final value's own colour. It also makes
  // the number exact, whatever step the count had reached.
  EndTweens();
  SetCurrentLightText(_playing->After);
  _playing.reset();
  ResetLightChangeText();
  _lightBtn->SetPosition(_lightBtnInitialPosition);
  SetLightButtonVisible(!_isBattleLightButtonHidden);
}

void LightDisplay::KillLightTweens() {
  EndTweens();
  // StartCurrentLightTween starts the image colours on their own targets, outside the sequence, so
  // they are stopped separately.
  KillTweens(_lightBkImg);
  KillTweens(_lightImg);
  _lightBtn->SetPosition(_lightBtnInitialPosition);
}

void LightDisplay::SetCurrentLightText(int light) {
  _displayedLightValue = light;
  // A running colour tween owns the text colour; otherwise it follows the value at once.
  if (!_lightTextColorTween.IsActive()) _currentLightTextColor = GetParsedLightColor(light);
  WriteLightValue(*_currLightValue, light, _currentLightTextColor);
}

void LightDisplay::RefreshLightChangeText() const {
  const int difference = _playing->After - _playing->Before;
  _changeLightValue->SetActive(true);
  _changeLightValue->SetColor(difference < 0 ? colors::Red : colors::Green);
  // A total can cancel out, as when 80 to 70 is interrupted by 70 to 80. Zero is written without
  // the sign that the format would add.
  _changeLightValue->SetText(difference == 0 ? "0" : fmt::format("{:+}", difference));
}

void LightDisplay::ResetLightChangeText() const {
  _changeLightValue->SetActive(false);
  _changeLightValue->GetNode().SetY(LightChangeInitPosY);
}

void LightDisplay::SetLightButtonVisible(bool isVisible) const {
  KillTweens(_lightBtnCanvasGroup);
  // Input switches at once, and only the opacity takes time, so a fading button can no longer be
  // pressed.
  _lightBtnCanvasGroup->SetBlocksInput(isVisible);
  _lightBtnCanvasGroup->SetInteractable(isVisible);
  TweenAlpha(_lightBtnCanvasGroup, isVisible ? 1 : 0, LightButtonFadeDuration).SetEase(Ease::OutSine);
}

}  // namespace lanternfall
