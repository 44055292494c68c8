/*
 * Raises `OnClick` for click events and ignores other pointer events. `OnPointer` does not consult
 * the interactable flag, which takes effect only through callers of `IsInteractable`.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace lanternfall {

// An image that can be tapped.
class Button final : public Image, public IPointerHandler {
 public:
  Signal<> OnClick;

  bool IsInteractable() const override { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

  void OnPointer(const PointerEvent& event) override {
    if (event.Type == PointerEventType::Click) OnClick();
  }

 private:
  bool _isInteractable = true;
};

}  // namespace lanternfall
