#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lanternfall {

// The orthographic view of the world, centred on its node.
class Camera final : public Component {
 public:
  // Half the view's height on the shortest canvas, in world units. A taller canvas shows more above and below.
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }

  // Moves the picture but not the camera, so that shakes neither drift nor misdirect a tap.
  Vector2 ShakeOffset() const { return _shakeOffset; }
  void SetShakeOffset(Vector2 offset) { _shakeOffset = offset; }

  float CanvasUnitsPerWorldUnit() const;
  Vector2 CanvasToWorld(Vector2 point) const;
  Vector2 WorldToCanvas(Vector2 point) const;
  // From the world to the canvas as it is drawn, shake included.
  Affine ViewTransform() const;

 private:
  float _size = 5;
  Vector2 _shakeOffset;
};

}  // namespace lanternfall
