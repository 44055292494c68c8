#include "screens/common/ui_scale_modify.h"

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace lanternfall {

// The rest scale is the template's: by the time a window is switched on, its opening may have changed it.
void UIScaleModify::Describe(Properties& properties) {
  bool isResetInitScale = true;
  properties.Value("isResetInitScale", isResetInitScale);
  if (isResetInitScale) {
    _initScale = GetNode().Scale();
    _targetScale = _initScale * Squeeze;
  }
  properties.Value("initScale", _initScale);
  properties.Value("targetScale", _targetScale);
  properties.Value("isSpringBack", _isSpringBack);
  properties.Value("resetHitTest", _resetHitTest);
}

void UIScaleModify::OnCreated() {
  auto* image = GetNode().GetComponent<Image>();
  if (image && _resetHitTest) image->SetAlphaHitThreshold(AlphaHitThreshold);
}

void UIScaleModify::OnPointer(const PointerEvent& event) {
  if (event.Type == PointerEventType::Down) {
    _isAtRest = false;
    ScaleTo(_targetScale, 0.07f);
  } else if (event.Type == PointerEventType::Up) {
    ScaleTo(_initScale, 0.1f).SetEase(_isSpringBack ? Ease::OutBack : Ease::OutQuad).OnComplete([this] {
      _isAtRest = true;
    });
  }
}

// A control that goes away under the finger must not come back squeezed.
void UIScaleModify::OnDisabled() {
  if (std::exchange(_isAtRest, true)) return;
  _tween.Kill();
  GetNode().SetScale(_initScale);
}

// Owned by this component, so that a handler that stops the control's own tweens spares the release.
Tween UIScaleModify::ScaleTo(Vector2 scale, float duration) {
  _tween.Kill();
  return _tween =
             TweenValue(*this, GetNode().Scale(), scale, duration, [this](Vector2 now) { GetNode().SetScale(now); });
}

}  // namespace lanternfall
