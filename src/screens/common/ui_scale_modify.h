#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace lanternfall {

// Squeezes its control while it is pressed and springs it back on release.
class UIScaleModify final : public Component, public IPointerHandler {
 public:
  void OnPointer(const PointerEvent& event) override;
  void Describe(Properties& properties) override;

 private:
  static constexpr Vector2 Squeeze{0.92f, 0.89f};
  static constexpr float AlphaHitThreshold = 0.1f;

  void OnCreated() override;
  void OnDisabled() override;
  Tween ScaleTo(Vector2 scale, float duration);

  Vector2 _targetScale = Squeeze;
  Vector2 _initScale{1, 1};
  bool _isSpringBack = true;
  bool _resetHitTest = true;
  bool _isAtRest = true;
  Tween _tween;
};

}  // namespace lanternfall
