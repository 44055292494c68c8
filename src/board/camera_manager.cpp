/*
 * Moves and sizes the scene's main camera within the limits given to SetBounds and SetZoomBounds,
 * and adds shakes as a separate offset. The resets go straight to the resting values, past those
 * limits.
 */
#include "board/camera_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace lanternfall {

void CameraManager::Initialize() {
  SingletonManager::Initialize();
  _mainCamera = Scene::MainCamera();
  ResetRuntimeView();
}

void CameraManager::MoveCamera(Vector2 worldDelta) {
  // From (0, 0.4), a finger moved by (1, 0) asks for (-1, 0.4); with a left bound of -0.5 the
  // camera stops at (-0.5, 0.4). Cleared bounds are infinite and hold nothing back.
  const Vector2 wanted = CameraPosition() - worldDelta;
  _mainCamera->GetNode().SetPosition(
      {std::clamp(wanted.x, _bounds.Min.x, _bounds.Max.x), std::clamp(wanted.y, _bounds.Min.y, _bounds.Max.y)});
}

Vector2 CameraManager::CameraPosition() const { return _mainCamera->GetNode().Position(); }

void CameraManager::ResetCameraPosition() { _mainCamera->GetNode().SetPosition(RestingPosition); }

void CameraManager::SetZoomBounds(float min, float max) {
  _minSize = min;
  _maxSize = max;
}

void CameraManager::SetZoom(float size) { _mainCamera->SetSize(std::clamp(size, _minSize, _maxSize)); }

float CameraManager::ZoomSize() const { return _mainCamera->Size(); }

void CameraManager::ResetCameraZoom() { _mainCamera->SetSize(RestingSize); }

void CameraManager::ResetRuntimeView() {
  ClearBounds();
  ResetCameraPosition();
  ResetCameraZoom();
}

void CameraManager::ShakeCamera(float duration) {
  // A list, because its iterators stay valid while other shakes are added or finish; each shake
  // writes and erases only its own entry.
  const auto shake = _shakeOffsets.emplace(_shakeOffsets.end());
  const auto jolt = [this, shake](Vector2 offset) {
    *shake = offset;
    ApplyShakes();
  };
  Shake(*this, jolt, duration, ShakeStrength).OnComplete([this, shake] {
    _shakeOffsets.erase(shake);
    ApplyShakes();
  });
}

// Offsets of (0.03, 0) and (0, 0.02) give (0.03, 0.02). Once the last shake is erased the sum is
// zero, which ends the displacement.
void CameraManager::ApplyShakes() {
  _mainCamera->SetShakeOffset(std::accumulate(_shakeOffsets.begin(), _shakeOffsets.end(), Vector2()));
}

}  // namespace lanternfall
