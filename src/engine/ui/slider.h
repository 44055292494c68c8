#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace lanternfall {

// A value from 0 to 1, set by a finger anywhere along its track.
class Slider final : public Image, public IPointerHandler {
 public:
  Signal<float> OnValueChanged;

  float Value() const { return _value; }
  // Tells the listeners if the value changes.
  void SetValue(float value);

  bool TakesDrags() const override { return true; }
  void OnPointer(const PointerEvent& event) override;
  void Describe(Properties& properties) override;

 private:
  void UpdateLayout() override;

  float _value = 0;
  // Stretched over the part of the track up to the value.
  Handle<Node> _bar;
  Handle<Node> _knob;
};

}  // namespace lanternfall
