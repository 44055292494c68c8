#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanternfall {

Vector2 EvaluateQuadraticBezier(Vector2 start, Vector2 control, Vector2 end, float progress);
// Between `bendMin` and `bendMax` to either side of the midpoint.
Vector2 GetRandomBezierControlPoint(Vector2 start, Vector2 end, float bendMin, float bendMax);

// Moves the node along the curve.
Tween TweenBezier(NodeRef target, Vector2 start, Vector2 control, Vector2 end, float duration);

}  // namespace lanternfall
