/*
 * Sets up an image from its template and refines the rectangular touch test with the sprite's own
 * transparency where that applies.
 */
#include "engine/ui/image.h"

#include "engine/templates/properties.h"

namespace lanternfall {

void Image::SetSprite(const Sprite* sprite) {
  _sprite = sprite;
  _isSolid = false;
}

bool Image::Catches(Vector2 point) const {
  if (!Graphic::Catches(point)) return false;
  // Padding asks for a touch area larger than the picture.
  const bool hasOutline = _sprite && !_sprite->IsSliced() && !HasTouchPadding();
  if (_alphaHitThreshold <= 0 || !hasOutline || !SpriteAlpha::IsAvailable()) return true;

  const Rect rect = GetNode().LocalRect();
  // Maps the point to fractions of the rectangle: 25 across a width of 100 reads the sprite at
  // 0.25.
  return SpriteAlpha::Current().AlphaAt(*_sprite, (point - rect.Min) / rect.Size()) >= _alphaHitThreshold;
}

void Image::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties.Value("sprite", _sprite);
  properties.Value("keepAspect", _keepsAspect);
  properties.Value("additive", _isAdditive);
  properties.Value("sliceScale", _sliceScale);
  properties.Choice("fill", _fillMode, {"none", "right", "left", "up", "down", "radial"});
  properties.Value("fillAmount", _fillAmount);

  // Depends on whether a colour was given, not on its value.
  _isSolid = !_sprite && properties.Has("color");
  // Without a size in the template, the node takes the sprite's.
  if (_sprite && !properties.HasSize()) GetNode().SetSizeDelta(_sprite->Size);
}

}  // namespace lanternfall
