/*
 * Presents the reveal and flag modes as two buttons, the chosen one larger and lit. Show settles
 * both sides, ShowTemporary adds a pulse to the chosen one, and Hide stops everything. The pulse
 * works on scale and the selection on size, so the two can run together.
 */
#include "windows/player_info/click_action_switch.h"

#include <utility>

#include "engine/templates/properties.h"
#include "screens/common/motions.h"

namespace lanternfall {

void ClickActionSwitch::Describe(Properties& properties) {
  properties.Field("flagModBtn", _reveal.Button);
  properties.Field("flagLightImg", _reveal.Highlight);
  properties.Field("plantFlagModBtn", _flag.Button);
  properties.Field("plantFlagModImg", _flag.Highlight);
}

void ClickActionSwitch::Show(GridClickActionMode mode) {
  StopPulse();
  SetActive(true);
  SetClickActionButtonState(_reveal, mode == GridClickActionMode::Reveal);
  SetClickActionButtonState(_flag, mode == GridClickActionMode::Flag);
}

void ClickActionSwitch::ShowTemporary(GridClickActionMode mode) {
  Show(mode);
  // Recorded after Show, whose StopPulse would otherwise clear it at once.
  _temporaryActionButton = mode == GridClickActionMode::Reveal ? _reveal.Button : _flag.Button;
  _temporaryActionButton->SetScale(1);
  _temporaryActionScaleTween = Pulse(_temporaryActionButton, PulseScale, PulseDuration);
}

void ClickActionSwitch::Hide() {
  SetActive(false);
  StopPulse();
  for (const Side* side : {&_reveal, &_flag}) {
    side->SizeTween.Kill();
    KillTweens(side->Highlight);
    side->Highlight->SetAlpha(0);
  }
}

void ClickActionSwitch::SetClickActionButtonState(Side& side, bool isSelected) {
  // Switching quickly may catch the last animation midway; it is killed so that two tweens do not
  // pull at the same size.
  side.SizeTween.Kill();
  side.SizeTween = TweenSize(side.Button, isSelected ? ClickActionSelectedSize : ClickActionUnselectedSize,
                             ClickActionSizeAnimDuration);
  KillTweens(side.Highlight);
  TweenAlpha(side.Highlight, isSelected ? 1 : 0, ClickActionHighlightFadeDuration).SetEase(Ease::OutSine);
}

void ClickActionSwitch::StopPulse() {
  _temporaryActionScaleTween.Kill();
  // Killing the pulse can leave the button at an in-between scale, so it is put back to 1. The
  // handle is emptied as it is read, which makes repeated calls harmless.
  if (const auto button = std::exchange(_temporaryActionButton, nullptr)) button->SetScale(1);
}

}  // namespace lanternfall
