/*
 * Tests touches against the node's rectangle and binds the shared look and touch settings to
 * template properties.
 */
#include "engine/ui/graphic.h"

#include "engine/templates/properties.h"

namespace lanternfall {

bool Graphic::Catches(Vector2 point) const { return _isTouchable && TouchRect().Contains(point); }

Rect Graphic::TouchRect() const {
  const Rect rect = GetNode().LocalRect();
  // Padding is added on both sides: 10 across a width of 100 accepts touches over 120.
  return {rect.Min - _touchPadding, rect.Max + _touchPadding};
}

void Graphic::Describe(Properties& properties) {
  properties.Value("color", _color);
  properties.Value("order", _order);
  properties.Value("clip", _clipsChildren);
  properties.Value("touchable", _isTouchable);
  properties.Value("touchPadding", _touchPadding);
}

}  // namespace lanternfall
