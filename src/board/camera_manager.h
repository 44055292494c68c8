#pragma once

#include <limits>
#include <list>

#include "engine/core/math.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class Camera;

// Pans, zooms and shakes the view of the board, and puts it back to rest after a battle.
class CameraManager final : public SingletonManager<CameraManager> {
 public:
  static constexpr Vector2 RestingPosition{0, 0.4f};
  static constexpr float RestingSize = 5;

  void Initialize() override;

  void SetBounds(float xMin, float xMax, float yMin, float yMax) { _bounds = {{xMin, yMin}, {xMax, yMax}}; }
  void ClearBounds() { _bounds = Unbounded; }
  // The camera goes the other way, so the board follows a finger that moved this far.
  void MoveCamera(Vector2 worldDelta);
  Vector2 CameraPosition() const;
  void ResetCameraPosition();

  void SetZoomBounds(float min, float max);
  void SetZoom(float size);
  void AddZoom(float delta) { SetZoom(ZoomSize() + delta); }
  float ZoomSize() const;
  void ResetCameraZoom();

  void ResetRuntimeView();
  // Shakes that overlap add up.
  void ShakeCamera(float duration);

 private:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr Rect Unbounded{{-Infinity, -Infinity}, {Infinity, Infinity}};
  static constexpr float ShakeStrength = 0.05f;

  void ApplyShakes();

  Handle<Camera> _mainCamera;
  Rect _bounds = Unbounded;
  float _minSize = 3;
  float _maxSize = 6;
  std::list<Vector2> _shakeOffsets;
};

}  // namespace lanternfall
