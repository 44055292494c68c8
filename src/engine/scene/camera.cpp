/*
 * Converts points between world and canvas with one uniform scale and the camera node's position.
 */
#include "engine/scene/camera.h"

#include "engine/scene/node.h"
#include "engine/scene/viewport.h"

namespace lanternfall {

float Camera::CanvasUnitsPerWorldUnit() const { return Viewport::MinCanvasHeight / (2 * _size); }

Vector2 Camera::CanvasToWorld(Vector2 point) const { return GetNode().Position() + point / CanvasUnitsPerWorldUnit(); }

Vector2 Camera::WorldToCanvas(Vector2 point) const {
  return (point - GetNode().Position()) * CanvasUnitsPerWorldUnit();
}

Affine Camera::ViewTransform() const {
  const float scale = CanvasUnitsPerWorldUnit();
  // The translation is where the world's origin lands. Negating the offset here shifts the drawn
  // picture by the opposite of `_shakeOffset`.
  return {{scale, 0}, {0, scale}, WorldToCanvas(-_shakeOffset)};
}

}  // namespace lanternfall
