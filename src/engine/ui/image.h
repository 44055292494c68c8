#pragma once

#include "engine/core/service.h"
#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace lanternfall {

// Reads a sprite's pixels for hit tests. Where the platform has none, every pixel counts as opaque.
class SpriteAlpha : public Service<SpriteAlpha> {
 public:
  virtual ~SpriteAlpha() = default;

  // `place` runs from (0, 0) at the lower left to (1, 1).
  virtual float AlphaAt(const Sprite& sprite, Vector2 place) = 0;
};

// A sprite over the node's rectangle, nine-sliced if it has borders. One whose template gives a colour
// and no sprite is a solid rectangle; any other without a sprite shows nothing but still catches touches.
class Image : public Graphic {
 public:
  // Left, Right, Up and Down name the way in which the picture grows. Radial runs clockwise from the top.
  enum class FillMode { None, Right, Left, Up, Down, Radial };

  Image() { SetTouchable(true); }

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite);
  bool IsSolid() const { return _isSolid; }

  void SetSliceScale(float scale) { _sliceScale = scale; }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  // Above 0, touches pass through where a plain sprite is more transparent than this.
  void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

  bool Catches(Vector2 point) const override;
  void Draw(DrawContext& context) const override;
  void Describe(Properties& properties) override;

 private:
  const Sprite* _sprite = nullptr;
  bool _isSolid = false;
  bool _keepsAspect = false;
  bool _isAdditive = false;
  // The size of one border pixel in the node's units.
  float _sliceScale = 1;
  FillMode _fillMode = FillMode::None;
  float _fillAmount = 1;
  float _alphaHitThreshold = 0;
};

}  // namespace lanternfall
