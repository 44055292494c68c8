/*
 * Maps a finger's place on the track to a value from 0 to 1, and shows that value through the
 * anchors of the bar and the optional knob.
 */
#include "engine/ui/slider.h"

#include "engine/templates/properties.h"

namespace lanternfall {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  // The new value is stored before the listeners run, so Value() already agrees with what they are
  // told.
  if (std::exchange(_value, value) != value) OnValueChanged(value);
}

void Slider::OnPointer(const PointerEvent& event) {
  if (event.Type != PointerEventType::Down && event.Type != PointerEventType::Drag) return;
  const Rect track = GetNode().LocalRect();
  SetValue((GetNode().ToLocal(event.Position).x - track.Min.x) / track.Size().x);
}

void Slider::Describe(Properties& properties) {
  Image::Describe(properties);
  properties.Field("bar", _bar);
  properties.OptionalField("knob", _knob);
}

void Slider::UpdateLayout() {
  _bar->SetAnchors({0, _bar->AnchorMin().y}, {_value, _bar->AnchorMax().y});
  if (_knob) _knob->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

}  // namespace lanternfall
