#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Moves the battle's camera with the fingers: one drags it and lets it glide, two pinch it.
class BoardNavigator final : public Component {
 public:
  // Still true during the click that ends a drag.
  bool IsDragging() const { return _isDragging; }
  bool IsPinching() const { return _isPinching; }
  Vector2 FingerPosition() const { return _lastPosition; }

  void Press(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Release();
  void Scroll(const PointerEvent& event);
  // Once a frame.
  void UpdatePinch();

  void Describe(Properties& properties) override;

 private:
  // How far apart the fingers move for one notch of a mouse wheel.
  static constexpr float PinchPerNotch = 30;

  void ResetDrag();
  Task<> InertiaRoutine();
  Task<> EndDraggingRoutine();

  float _dragThreshold = 20;
  float _inertiaDamping = 0.92f;
  float _inertiaStopThreshold = 0.01f;
  float _pinchSensitivity = 0.01f;

  int _lastFingerId = 0;
  Vector2 _lastPosition;
  Vector2 _dragVelocity;  // World units a frame.
  float _totalDragDistance = 0;
  bool _isDragging = false;
  bool _isPinching = false;
  std::optional<float> _prevPinchDistance;
  Task<> _inertiaRoutine;
  Task<> _endDraggingRoutine;
};

}  // namespace lanternfall
