/*
 * Rolls a side list up and down by animating the bottom edge of its viewport, and keeps the arrow,
 * caption and count in line with that state. SetCount decides whether the toggle is offered and
 * flashes its caption while the list is open; both Reset and a count of one or less force the list
 * open.
 */
#include "windows/player_info/hud_column.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"

namespace lanternfall {

void HudColumn::Describe(Properties& properties) {
  properties.Field("list", _list);
  properties.Field("pushBtn", _pushBtn);
  properties.Field("pushImg", _pushImg);
  properties.Field("pushText", _pushText);
  properties.Field("countText", _countText);
  properties.Field("countCanvasGroup", _countCanvasGroup);
}

void HudColumn::SetCount(int count) {
  // Without its toggle a rolled-up list could never be opened again.
  if (count <= 1 && _isCollapsed) SetCollapsed(false);
  _pushBtn->SetActive(count > 1);
  if (!_isCollapsed) PushBtnColorAnim();
  _countText->SetText(fmt::format("x{}", count));
}

void HudColumn::Reset() {
  SetCollapsed(false);
  _pushBtn->SetActive(false);
}

void HudColumn::SetCollapsed(bool isCollapsed) {
  _isCollapsed = isCollapsed;
  // Rolled up, the list's bottom meets its top, however tall the column has grown with the screen.
  SetRectBottom(isCollapsed ? _list->GetNode().Parent()->Size().y : 0);
  _pushImg->SetAngle(isCollapsed ? 180 : 0);
  _pushText->SetText(isCollapsed ? "展开" : "收起");
  // Also drops a fade still waiting out its delay, so a quick reopening does not bring the count
  // up over the open list.
  KillTweens(_countCanvasGroup);
  _countCanvasGroup->SetAlpha(0);
  if (isCollapsed) TweenAlpha(_countCanvasGroup, 1, CountFadeDuration).SetDelay(CountFadeDelay).SetEase(Ease::Linear);
}

void HudColumn::SetRectBottom(float bottom) {
  Node& viewport = _list->GetNode();
  KillTweens(viewport);
  TweenValue(viewport, viewport.OffsetMin().y, bottom, RollDuration, [&viewport](float offset) {
    // The parent's height is read again at each step, so the edge stays within it even if the
    // layout changes during the roll.
    const float clamped = std::min(offset, viewport.Parent()->Size().y);
    viewport.SetOffsets({viewport.OffsetMin().x, clamped}, viewport.OffsetMax());
  }).SetEase(Ease::OutCubic);
}

void HudColumn::PushBtnColorAnim() const {
  KillTweens(_pushText);
  _pushText->SetColor(InitPushBtnColor);
  // An even number of yoyo passes ends back on the starting grey.
  TweenColor(_pushText, colors::Yellow, FlashDuration).SetEase(Ease::InOutSine).SetLoops(FlashPasses, LoopType::Yoyo);
}

}  // namespace lanternfall
