#include "board/grid.h"

#include <string>

#include "board/effect_widgets/boom_effect.h"
#include "board/number_color.h"
#include "data/display/sprite_manager.h"
#include "engine/templates/properties.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace lanternfall {

Vector2 Grid::WorldPosition() const { return GetNode().GlobalPosition(); }

void Grid::Init() { ResetVisual(); }

void Grid::Clear() {
  WidgetsBase::Clear();
  _data = {};
  GetNode().SetScale(1);
  _gridLid->SetActive(false);
  _gridLid->GetNode().SetScale(1);
  _gridLid->SetColor(colors::White);
}

void Grid::ResetVisual() {
  ChangeState(GridState::Normal);
  _gridLid->SetSprite(_sprite->GetSprite());  // What lifts off is the very scrap that covered the cell.
  _flagObj->SetActive(false);
  _numberText->SetActive(false);
  _numberText->SetText("");
}

void Grid::Reveal() {
  if (IsRecycled() || _data.IsRevealed) return;
  _data.IsRevealed = true;
  ApplyRevealedVisual(true);
}

void Grid::ApplyRevealedVisual(bool playAnim) {
  if (IsRecycled()) return;

  if (_data.IsMine) {
    if (playAnim) BoomEffect::Show(WorldPosition());
    ChangeState(GridState::Exploded);
  } else if (_data.IsCurrentlyEmpty) {
    _numberText->SetActive(false);
    _numberText->SetText("");
    ChangeState(GridState::Empty);
  } else {
    _numberText->SetText(_data.IsNumberHidden ? "?" : std::to_string(_data.DisplayNumber));
    ApplyNumberTextColor(_data.DisplayNumber, _data.IsNumberHidden && _data.IsHiddenNumberWhite);
    _numberText->SetActive(true);
    ChangeState(GridState::Number);
  }
  if (playAnim) RevealAnim();
}

void Grid::RefreshRevealedVisual() {
  if (_data.IsRevealed && !_data.IsMine) ApplyRevealedVisual(false);
}

void Grid::ApplyNumberTextColor(int displayNumber, bool forceWhite) {
  const int key = _data.RandomNumberColorKey >= 0 ? _data.RandomNumberColorKey : displayNumber;
  _numberText->SetColor(forceWhite ? colors::White : NumberColor(key).value_or(colors::White));
}

void Grid::ChangeState(GridState newState) {
  _state = newState;
  SetSprite(SpriteManager::Instance().GetGridSpriteByState(newState));
  OnStateChanged(newState);
}

void Grid::SetSprite(const Sprite* newSprite) { _sprite->SetSprite(newSprite); }

void Grid::RevealAnim() {
  constexpr float LiftDuration = 0.3f;
  constexpr float DipDuration = 0.2f;

  _gridLid->SetActive(true);
  Sequence(*this)
      .Insert(0, TweenScale(_gridLid, 1.15f, LiftDuration))
      .Insert(0, TweenColor(_gridLid, colors::Clear, LiftDuration))
      .Insert(0, TweenScale(this, 0.95f, DipDuration))
      .Insert(DipDuration, TweenScale(this, 1, 0.1f).SetEase(Ease::OutBack))
      .OnComplete([this] { _gridLid->SetActive(false); });
}

void Grid::ScaleAnim(float delay, int ring, int maxRings) {
  constexpr float InnermostDip = 0.75f;
  constexpr float OutermostDip = 0.96f;
  constexpr float StepDuration = 0.1f;

  const float outward = maxRings >= 2 ? Clamp01(static_cast<float>(ring) / static_cast<float>(maxRings - 1)) : 0;
  Sequence(*this)
      .AppendInterval(delay)
      .Append(TweenScale(this, Lerp(InnermostDip, OutermostDip, outward), StepDuration))
      .Append(TweenScale(this, 1, StepDuration).SetEase(Ease::OutBack));
}

bool Grid::SetFlag(bool show) {
  if (IsRecycled() || _data.IsFlagged == show) return false;
  _data.IsFlagged = show;
  _flagObj->SetActive(show);
  return true;
}

void Grid::Describe(Properties& properties) {
  WidgetsBase::Describe(properties);
  properties.Field("sprite", _sprite);
  properties.Field("flagObj", _flagObj);
  properties.Field("numberText", _numberText);
  properties.Field("gridLid", _gridLid);
}

}  // namespace lanternfall
