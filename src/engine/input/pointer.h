#pragma once

#include "engine/core/math.h"

namespace lanternfall {

enum class PointerEventType { Down, Up, Click, Exit, DragBegin, Drag, DragEnd, Scroll };

// Something that one finger did. Places are in canvas units from the centre of the screen, y up.
struct PointerEvent {
  PointerEventType Type = PointerEventType::Down;
  int FingerId = 0;
  Vector2 Position;
  Vector2 Delta;
  // Notches of the mouse wheel, positive away from the player.
  float ScrollDelta = 0;
};

// For a component that answers fingers. A touch climbs from the graphic that it hits to the nearest
// node that takes presses, and separately to the nearest that takes drags; every handler there gets it.
class IPointerHandler {
 public:
  // Down, Up, Click and Exit.
  virtual bool TakesPresses() const { return true; }
  // DragBegin, Drag, DragEnd and Scroll.
  virtual bool TakesDrags() const { return false; }
  // False silences every handler on the node, which still stops the touch.
  virtual bool IsInteractable() const { return true; }

  virtual void OnPointer(const PointerEvent& event) = 0;

 protected:
  ~IPointerHandler() = default;
};

}  // namespace lanternfall
