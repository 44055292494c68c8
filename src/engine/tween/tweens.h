#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanternfall {

// These change a node, or the graphic or group on it, and belong to that node.
Tween TweenPosition(NodeRef target, Vector2 to, float duration);
Tween TweenX(NodeRef target, float to, float duration);
Tween TweenY(NodeRef target, float to, float duration);
Tween TweenScale(NodeRef target, Vector2 to, float duration);
Tween TweenScale(NodeRef target, float to, float duration);
Tween TweenScaleX(NodeRef target, float to, float duration);
Tween TweenRotation(NodeRef target, Vector3 degrees, float duration);
// About z.
Tween TweenAngle(NodeRef target, float degrees, float duration);
Tween TweenSize(NodeRef target, Vector2 sizeDelta, float duration);
Tween TweenColor(NodeRef target, Color to, float duration);
// The graphic's alpha when given a graphic; otherwise the group's, if the node has one.
Tween TweenAlpha(NodeRef target, float to, float duration);

// Jolts that die away, `vibrato` a second, each up to `randomness` degrees off the way straight back.
Tween Shake(Object& owner, std::function<void(Vector2 offset)> apply, float duration, float strength, int vibrato = 10,
            float randomness = 90);
Tween ShakePosition(NodeRef target, float duration, float strength, int vibrato = 10, float randomness = 90);
// Springs out by `punch` and back. `elasticity` is how far it swings to the other side.
Tween PunchScale(NodeRef target, float punch, float duration, int vibrato = 10, float elasticity = 1);

Tween DelayedCall(Object& owner, float seconds, Action callback);

// Kills the node's tweens and, when given a component, the sequences and calls that it owns too.
void KillTweens(NodeRef target);

// Any float, int, vector or colour. `get` gives the start value when the tween begins.
template <class T>
Tween TweenProperty(Object& owner, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float duration);

template <class T>
Tween TweenValue(Object& owner, T from, T to, float duration, std::type_identity_t<std::function<void(T)>> set) {
  return TweenProperty<T>(
      owner, [from] { return from; }, std::move(set), to, duration);
}

}  // namespace lanternfall
