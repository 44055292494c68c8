/*
 * Puts a tween clip's eased value on its target node. Each frame is worked out afresh from the
 * clip's start and end values, so time may jump either way.
 */
#include "board/timeline/tween_track.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/graphic.h"

namespace lanternfall {

void TweenBehaviour::ProcessFrame(const ClipFrame& frame) const {
  if (!_clip.TargetObject) return;
  Node& target = *_clip.TargetObject;
  // A curve that overshoots is held at the end values; glm::lerp also demands 0 to 1.
  const float progress = Clamp01(_clip.EaseCurve.At(frame.Progress()));
  const Vector3 value = Lerp(_clip.StartValue, _clip.EndValue, progress);

  switch (_clip.PropertyType) {
    case TweenPropertyType::Position:
      target.SetGlobalPosition(Vector2(value));
      break;
    case TweenPropertyType::Rotation:
      target.SetRotation(RotationAt(progress));
      break;
    case TweenPropertyType::Scale:
      target.SetScale(Vector2(value));
      break;
    case TweenPropertyType::Alpha:
      if (Graphic* graphic = target.GetGraphic()) graphic->SetAlpha(value.x);
      break;
  }
}

Vector3 TweenBehaviour::RotationAt(float progress) const {
  const glm::quat from(glm::radians(_clip.StartValue));
  const glm::quat to(glm::radians(_clip.EndValue));
  // From 0 to 350 degrees the dot is negative, so the flipped `to` turns 10 degrees back.
  const glm::quat nearest = glm::dot(from, to) < 0 ? -to : to;
  return glm::degrees(glm::eulerAngles(glm::normalize(glm::lerp(from, nearest, progress))));
}

}  // namespace lanternfall
