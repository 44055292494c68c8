/*
 * Animates one pooled toast, which widens and fades in, rises when asked, and shrinks and fades
 * out before it is recycled.
 */
#include "windows/tip/tip_com.h"

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace lanternfall {

void TipCom::Describe(Properties& properties) { properties.Field("tipContent", _tipContent); }

void TipCom::Init() {
  // A reused toast still holds the height of its last use.
  _targetHeight = 0;
  GetNode().SetPosition({});
  _tipContent->SetText(Data().Tip);
  ShowAnim();
}

void TipCom::ShowAnim() {
  GetNode().SetScale({0.4f, 1});
  GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(0);
  TweenScaleX(this, 1, AnimDuration).SetEase(Ease::OutBack);
  TweenAlpha(this, 1, AnimDuration);
}

void TipCom::Rise(float distance, float duration) {
  _targetHeight += distance;
  // Two tweens on the same height would pull against each other.
  _move.Kill();
  _move = TweenY(this, _targetHeight, duration).SetEase(Ease::OutBack);
}

void TipCom::HideAnimAndRecycle() {
  KillTweens(this);
  TweenScaleX(this, 0.3f, AnimDuration).SetEase(Ease::InBack);
  // Recycling waits for the fade, so the toast does not vanish halfway.
  TweenAlpha(this, 0, AnimDuration).OnComplete({this, &TipCom::Recycle});
}

}  // namespace lanternfall
