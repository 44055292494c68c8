/*
 * Shuts two doors, runs the caller's callback behind them, opens them again and reports back. The
 * mask and the static playing flag are set from the start until the doors have opened.
 */
#include "windows/transition/window_transition.h"

#include "engine/core/log.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"

namespace lanternfall {

void WindowTransition::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("upImg", _upImg);
  properties.Field("downImg", _downImg);
  properties.Value("closeDuration", _closeDuration);
  properties.Value("openDuration", _openDuration);
  properties.Value("closeEase", _closeEase);
  properties.Value("openEase", _openEase);
}

void WindowTransition::StartTransition(const WindowTransitionData& data) {
  _mask->SetActive(true);
  _isTransitionPlaying = true;
  // Has to precede PlayDoors, whose fresh work it would otherwise end.
  EndOwnedWork();
  PlayDoors(data);
}

// Takes the data by value, because the coroutine still needs it after the caller's reference may
// be gone.
Task<> WindowTransition::PlayDoors(WindowTransitionData data) {
  _upImg->SetY(0);
  _downImg->SetY(0);
  // On a height of 1080 each door travels 540 + 452 = 992.
  const Tween closing = MoveDoors(GetNode().Size().y / 2 + Overtravel, _closeDuration, _closeEase);
  co_await closing;

  // Whatever fails here, the doors must open again.
  const uint32_t epoch = TweenEpoch();
  Guarded(data.OnCovered);
  _delayNextLightRefreshUntilOpened = false;
  Guarded(TransitionOpened);
  // A callback or listener may have started another transition, which now owns the doors, the mask
  // and the flag.
  const bool isReplaced = TweenEpoch() != epoch;
  if (isReplaced) co_return;

  const Tween opening = MoveDoors(0, _openDuration, _openEase);
  co_await opening;
  _mask->SetActive(false);
  _isTransitionPlaying = false;
  data.OnOpened();
}

Tween WindowTransition::MoveDoors(float distance, float duration, Ease ease) {
  return Sequence(*this)
      .Append(TweenY(_upImg, -distance, duration).SetEase(ease))
      .Join(TweenY(_downImg, distance, duration).SetEase(ease));
}

// The flags are static and outlive the component, so a transition cut short must reset them here.
void WindowTransition::OnDisabled() {
  EndOwnedWork();
  _isTransitionPlaying = false;
  _delayNextLightRefreshUntilOpened = false;
}

}  // namespace lanternfall
