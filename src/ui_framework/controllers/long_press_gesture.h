#pragma once

#include <algorithm>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Tells a tap from a long press on its node. Leaving the node or dragging ends the press without a
// click, and a scroll view around the node still gets the drag.
class LongPressGesture final : public Component, public IPointerHandler {
 public:
  Signal<> OnLongPressStart;
  Signal<> OnLongPressing;  // Repeats while held, if the template asks for that.
  Signal<> OnLongPressEnd;
  Signal<> OnClick;

  float LongPressDuration() const { return _longPressDuration; }
  void SetLongPressDuration(float seconds) { _longPressDuration = std::max(seconds, ShortestDuration); }
  bool IsLongPressing() const { return _state == State::LongPressing; }

  void CancelLongPress();

  bool TakesDrags() const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Properties& properties) override;

 private:
  enum class State { Idle, Pressed, LongPressing };

  static constexpr float ShortestDuration = 0.1f;

  void Update() override;
  void OnDisabled() override { _state = State::Idle; }
  void Release();

  float _longPressDuration = 0.5f;
  bool _enableContinuousTrigger = false;
  float _continuousTriggerInterval = 0.1f;
  bool _triggerClickAfterLongPress = false;

  State _state = State::Idle;
  double _pointerDownTime = 0;
  double _lastContinuousTriggerTime = 0;
};

}  // namespace lanternfall
