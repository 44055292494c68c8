/*
 * Turns finger and wheel events into moves and zooms of the camera. Press clears the last gesture,
 * Drag moves the camera once the finger has gone far enough, and Release starts the glide.
 * UpdatePinch stands apart from these events and compares the distance between two touches from
 * frame to frame.
 */
#include "screens/game/board_navigator.h"

#include <utility>

#include "board/camera_manager.h"
#include "engine/async/wait.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void BoardNavigator::Press(const PointerEvent& event) {
  _lastFingerId = event.FingerId;
  _lastPosition = event.Position;
  // A routine left from the last release would clear _isDragging in the middle of the new gesture.
  _endDraggingRoutine.Stop();
  ResetDrag();
}

void BoardNavigator::ResetDrag() {
  _isDragging = false;
  _totalDragDistance = 0;
  _dragVelocity = {};
  _inertiaRoutine.Stop();
}

void BoardNavigator::Drag(const PointerEvent& event) {
  // The finger that stays after a pinch goes on from its own place, not from the other's.
  const bool isSameFinger = std::exchange(_lastFingerId, event.FingerId) == event.FingerId;
  const Vector2 step = isSameFinger ? event.Position - _lastPosition : event.Delta;
  _lastPosition = event.Position;
  if (Input::TouchCount() > 1) {
    _totalDragDistance = 0;
    _dragVelocity = {};
    return;
  }

  // The length of the path counts, not the distance from the start: with a threshold of 20, steps
  // of 12 and 9 make 21, and only the second moves the camera.
  _totalDragDistance += Length(step);
  if (_totalDragDistance < _dragThreshold) return;
  _isDragging = true;
  _dragVelocity = step / Scene::MainCamera().CanvasUnitsPerWorldUnit();
  CameraManager::Instance().MoveCamera(_dragVelocity);
}

void BoardNavigator::Release() {
  if (!_isDragging) return;
  _inertiaRoutine.Stop();
  _inertiaRoutine = InertiaRoutine();
  _endDraggingRoutine = EndDraggingRoutine();
}

Task<> BoardNavigator::InertiaRoutine() {
  // With a damping of 0.92, a speed of 1 falls to 0.92, then 0.8464, and drops below 0.01 after 56
  // moves.
  while (Length(_dragVelocity) > _inertiaStopThreshold) {
    CameraManager::Instance().MoveCamera(_dragVelocity);
    _dragVelocity *= _inertiaDamping;
    co_await NextFrame();
  }
}

Task<> BoardNavigator::EndDraggingRoutine() {
  co_await NextFrame();
  _isDragging = false;
}

void BoardNavigator::Scroll(const PointerEvent& event) {
  // A ScrollDelta of 1 adds -0.01 * 30 = -0.3, as much as two fingers that spread by 30.
  CameraManager::Instance().AddZoom(-_pinchSensitivity * PinchPerNotch * event.ScrollDelta);
}

void BoardNavigator::UpdatePinch() {
  const auto& touches = Input::Touches();
  _isPinching = touches.size() == 2;
  if (!_isPinching) {
    _prevPinchDistance.reset();
    return;
  }

  const float distance = Distance(touches[0].Position, touches[1].Position);
  // A new finger has no earlier distance, so this frame only records one; measuring against the
  // old value would make the zoom jump.
  if (touches[0].BeganThisFrame || touches[1].BeganThisFrame) {
    ResetDrag();
  } else if (_prevPinchDistance) {
    CameraManager::Instance().AddZoom(_pinchSensitivity * (*_prevPinchDistance - distance));
  }
  _prevPinchDistance = distance;
}

void BoardNavigator::Describe(Properties& properties) {
  properties.Value("dragThreshold", _dragThreshold);
  properties.Value("inertiaDamping", _inertiaDamping);
  properties.Value("inertiaStopThreshold", _inertiaStopThreshold);
  properties.Value("pinchSensitivity", _pinchSensitivity);
}

}  // namespace lanternfall
