/*
 * Turns drags and wheel steps into one offset along the scroll axis, and places the content by it.
 * OnPointer changes the offset, Update derives the speed from it during a drag and otherwise
 * applies the spring or the inertia, and UpdateLayout moves the content. Range is computed from
 * the current sizes, so a change of content size shows up as overstretch that the spring takes
 * back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/templates/properties.h"

namespace lanternfall {

float ScrollView::Range() const {
  const Vector2 excess = _content->Size() - GetNode().Size();
  return std::max(_isHorizontal ? excess.x : excess.y, 0.0f);
}

// The offset grows downwards but a vertical position counts from the bottom: an offset of 50 in a
// range of 200 gives 0.75. Content that fits gives 1, or 0 if horizontal.
float ScrollView::NormalizedPosition() const {
  const float travelled = Range() > 0 ? _offset / Range() : 0;
  return _isHorizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
  _offset = Range() * Clamp01(_isHorizontal ? position : 1 - position);
  _speed = 0;
}

void ScrollView::OnPointer(const PointerEvent& event) {
  switch (event.Type) {
    case PointerEventType::Down:
      _speed = 0;
      break;
    case PointerEventType::DragBegin:
      _draggingFinger = event.FingerId;
      break;
    case PointerEventType::Drag:
      if (_draggingFinger == event.FingerId && Range() > 0) {
        // Converting both points and subtracting them cancels the node's own position and leaves
        // the movement in local units.
        const Vector2 moved = GetNode().ToLocal(event.Position) - GetNode().ToLocal(event.Position - event.Delta);
        _offset += (_isHorizontal ? -moved.x : moved.y) * (Overstretch() == 0 ? 1 : OverstretchResistance);
      }
      break;
    case PointerEventType::DragEnd:
      if (_draggingFinger == event.FingerId) _draggingFinger.reset();
      break;
    case PointerEventType::Scroll:
      _offset = std::clamp(_offset - event.ScrollDelta * WheelStep, 0.0f, Range());
      _speed = 0;
      break;
    default:
      break;
  }
}

void ScrollView::Describe(Properties& properties) {
  Image::Describe(properties);
  properties.Value("horizontal", _isHorizontal);
  properties.Content(_content);
}

void ScrollView::OnDisabled() {
  // A finger left over from an unfinished drag would keep Update from springing or coasting.
  _draggingFinger.reset();
  _speed = 0;
}

void ScrollView::Update() {
  const float seconds = Time::RealDeltaTime();
  // The speed below is divided by this time.
  if (seconds <= 0) return;

  if (_draggingFinger) {
    _speed = Lerp(_speed, (_offset - _previousOffset) / seconds, Clamp01(seconds * 20));
  } else if (Overstretch() != 0) {
    _speed = 0;
    // The last half unit is closed at once, since taking a fraction each frame would never quite
    // reach the end.
    _offset -= Overstretch() * (std::abs(Overstretch()) < 0.5f ? 1 : Clamp01(seconds * SpringRate));
  } else {
    // The power makes the slowdown independent of the frame rate: 1000 units per second fall to
    // 135 after one second.
    _speed = std::abs(_speed) < StopSpeed ? 0 : _speed * std::pow(SpeedKeptPerSecond, seconds);
    _offset += _speed * seconds;
  }
  // Saved last, so that drags arriving before the next Update count towards its speed.
  _previousOffset = _offset;
}

void ScrollView::UpdateLayout() {
  const Rect view = GetNode().LocalRect();
  const Rect content = _content->LocalRect();
  Vector2 position = _content->LocalPosition();
  if (_isHorizontal) {
    position.x = view.Min.x - content.Min.x - _offset;
  } else {
    position.y = view.Max.y - content.Max.y + _offset;
  }
  _content->SetLocalPosition(position);
}

}  // namespace lanternfall
