/*
 * Gives a node a curved flight: a control point is picked to one side of the straight way, and the
 * tween evaluates the curve as its progress runs from 0 to 1.
 */
#include "screens/common/bezier_flight.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace lanternfall {

Vector2 EvaluateQuadraticBezier(Vector2 start, Vector2 control, Vector2 end, float progress) {
  const float rest = 1 - progress;
  return rest * rest * start + 2 * rest * progress * control + progress * progress * end;
}

Vector2 GetRandomBezierControlPoint(Vector2 start, Vector2 end, float bendMin, float bendMax) {
  constexpr float ShortestWay = 0.00001f;
  const Vector2 midpoint = (start + end) * 0.5f;
  const Vector2 way = end - start;
  const float distance = Length(way);
  // Without a way there is no side to bend to, and the division below would be by zero.
  if (distance <= ShortestWay) return midpoint;
  const float bend = Random::Cosmetic().Range(bendMin, bendMax);
  const float side = Random::Cosmetic().Value() > 0.5f ? 1 : -1;
  // From (0, 0) to (10, 0) with a bend of 3 and side 1, this gives (5, 3).
  return midpoint + Vector2(-way.y, way.x) * (bend * side / distance);
}

Tween TweenBezier(NodeRef target, Vector2 start, Vector2 control, Vector2 end, float duration) {
  return TweenValue(*target, 0.0f, 1.0f, duration, [=](float progress) {
    target->SetPosition(EvaluateQuadraticBezier(start, control, end, progress));
  });
}

}  // namespace lanternfall
