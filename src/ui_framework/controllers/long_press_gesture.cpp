/*
 * Runs a state machine fed by pointer events and by the clock. `OnPointer` starts a press,
 * `Update` turns it into a long press once it has lasted long enough, and `Release` or
 * `CancelLongPress` ends it. Only `Release` can raise a click, and it finds the state idle after
 * an exit or a drag.
 */
#include "ui_framework/controllers/long_press_gesture.h"

#include "engine/core/time.h"
#include "engine/templates/properties.h"
#include "engine/ui/scroll_view.h"

namespace lanternfall {

void LongPressGesture::Describe(Properties& properties) {
  properties.Value("longPressDuration", _longPressDuration);
  properties.Value("enableContinuousTrigger", _enableContinuousTrigger);
  properties.Value("continuousTriggerInterval", _continuousTriggerInterval);
  properties.Value("triggerClickAfterLongPress", _triggerClickAfterLongPress);
}

// A scroll view that takes the finger away says so with an Exit.
bool LongPressGesture::TakesDrags() const { return !GetNode().GetComponentInParent<ScrollView>(); }

void LongPressGesture::OnPointer(const PointerEvent& event) {
  switch (event.Type) {
    case PointerEventType::Down:
      _state = State::Pressed;
      // Repeats are also timed from the press, so with 0.5 and 0.1 seconds the first one comes in
      // the same update as the start signal.
      _pointerDownTime = _lastContinuousTriggerTime = Time::Now();
      break;
    case PointerEventType::Up:
      Release();
      break;
    case PointerEventType::Exit:
    case PointerEventType::DragBegin:
      CancelLongPress();
      break;
    default:
      break;
  }
}

void LongPressGesture::Update() {
  const double now = Time::Now();
  if (_state == State::Pressed && now - _pointerDownTime >= _longPressDuration) {
    _state = State::LongPressing;
    OnLongPressStart();
  }
  // The state is asked again because an `OnLongPressStart` handler may have cancelled the press.
  if (IsLongPressing() && _enableContinuousTrigger && now - _lastContinuousTriggerTime >= _continuousTriggerInterval) {
    _lastContinuousTriggerTime = now;
    OnLongPressing();
  }
}

void LongPressGesture::Release() {
  // Decided before the cancel, which resets the state.
  const bool isClick = _state == State::Pressed || (IsLongPressing() && _triggerClickAfterLongPress);
  CancelLongPress();
  if (isClick) OnClick();
}

void LongPressGesture::CancelLongPress() {
  // Idle is set before the signal, so a handler that cancels again raises no second end.
  if (std::exchange(_state, State::Idle) == State::LongPressing) OnLongPressEnd();
}

}  // namespace lanternfall
