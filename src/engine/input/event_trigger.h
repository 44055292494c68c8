#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Passes a node's pointer events on to listeners, for a mask that is tapped or dragged.
class EventTrigger final : public Component, public IPointerHandler {
 public:
  Signal<const PointerEvent&>& On(PointerEventType type) { return _signals[static_cast<size_t>(type)]; }
  bool Listens(PointerEventType type) const { return _signals[static_cast<size_t>(type)].HasListeners(); }

  bool TakesDrags() const override { return Listens(PointerEventType::Drag) || Listens(PointerEventType::Scroll); }
  void OnPointer(const PointerEvent& event) override { On(event.Type)(event); }

 private:
  std::array<Signal<const PointerEvent&>, static_cast<size_t>(PointerEventType::Scroll) + 1> _signals;
};

}  // namespace lanternfall
