/*
 * Builds ready-made tweens from a few shared shapes: `BackAndForth` makes one leg endless, and
 * `SpinIn` and `SwingIn` finish with `PopIn`. Some functions put the target into its starting pose
 * before they return, so the call itself already changes the node.
 */
#include "screens/common/motions.h"

#include "framework/random/random_utils.h"

namespace lanternfall {
namespace {

constexpr float SwungAngle = -100;

}  // namespace

Tween BackAndForth(const Tween& tween) { return tween.SetEase(Ease::InOutSine).SetLoops(Endless, LoopType::Yoyo); }

Tween Sway(NodeRef target, float degrees, float seconds) {
  return BackAndForth(TweenAngle(target, degrees, seconds).SetRelative());
}

// Overwrites the present angle: with 2 degrees the node swings between 2 and -2.
Tween Rock(NodeRef target, float degrees, float seconds) {
  target->SetAngle(degrees);
  return BackAndForth(TweenAngle(target, -degrees, seconds));
}

float RandomSign() { return RandomUtils::RandomInt(1, 100) <= 50 ? 1 : -1; }

Tween Bob(NodeRef target, float height, float seconds) {
  // The present height becomes the end of the swing, so call this with the node in its place. At y
  // 100 and height 8 it moves between 108 and 100.
  const float place = target->Position().y;
  target->SetY(place + height);
  return BackAndForth(TweenY(target, place, seconds));
}

Tween Pulse(NodeRef target, float scale, float seconds) { return BackAndForth(TweenScale(target, scale, seconds)); }

Tween Spin(NodeRef target, float secondsPerTurn, float degrees) {
  // After a full turn the angle looks the same as at the start, so the loop shows no jump.
  return TweenAngle(target, degrees, secondsPerTurn).SetRelative().SetEase(Ease::Linear).SetLoops(Endless);
}

Tween PopIn(NodeRef target, float seconds, float scale) {
  target->SetScale(0);
  return TweenScale(target, scale, seconds).SetEase(Ease::OutBack);
}

Tween SpinIn(NodeRef target) {
  constexpr float Duration = 0.2f;
  target->SetAngle(0);
  TweenAngle(target, -360, Duration).SetEase(Ease::OutBack);
  return PopIn(target, Duration);
}

Tween SwingIn(NodeRef target, float seconds) {
  target->SetAngle(SwungAngle);
  TweenAngle(target, 0, seconds).SetEase(Ease::OutBack);
  return PopIn(target, seconds);
}

Tween SwingOut(NodeRef target, float seconds) {
  TweenScale(target, 0, seconds).SetEase(Ease::InBack);
  // The shrinking runs beside this turn for the same time, so waiting for the returned tween
  // covers both.
  return TweenAngle(target, SwungAngle, seconds).SetEase(Ease::InBack);
}

Tween ShakeLoop(Node& target, float strength, float duration, float interval) {
  return Sequence(target)
      .AppendInterval(interval)
      .Append(ShakePosition(target, duration, strength).SetEase(Ease::InOutSine))
      .SetLoops(Endless);
}

}  // namespace lanternfall
