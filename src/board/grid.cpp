/*
 * Draws one cell from its `GridData` and animates it. `Reveal` marks the cell and hands over to
 * `ApplyRevealedVisual`, which picks the mine, empty or number look and, if asked, starts the lid
 * animation. `RefreshRevealedVisual` takes the same path without the animation. The two tween
 * drivers change the scale of the same cell node, and both end it at exactly 1. `Clear` undoes
 * what the animations leave behind.
 */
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
namespace {

// The scrap over a cell lifts and fades while the cell dips and springs back, and is gone at the end. A flood
// reveals a thousand cells in one frame, so all of that is one tween rather than a sequence of four.
class RevealDriver final : public TweenDriver {
 public:
  static constexpr float Duration = 0.3f;

  RevealDriver(Node& cell, Image& lid) : _cell(cell), _lid(lid) {}

  // The start values are read from the nodes, not assumed, so a reveal that begins in the middle
  // of a ripple continues from the size the cell has then.
  void Begin(bool /*isRelative*/) override {
    _cellScale = _cell.Scale();
    _lidScale = _lid.GetNode().Scale();
    _lidColor = _lid.GetColor();
  }

  void Apply(float progress) override {
    constexpr float LiftScale = 1.15f;
    constexpr float DipScale = 0.95f;
    constexpr float DipShare = 0.2f / Duration;  // The spring back takes the rest.

    const float lift = Evaluate(Ease::OutQuad, progress);
    _lid.GetNode().SetScale(Lerp(_lidScale, Vector2(LiftScale), lift));
    _lid.SetColor(Lerp(_lidColor, colors::Clear, lift));
    // The dip fills the first two thirds of the 0.3 seconds. At progress 1/3 it is halfway through
    // its own easing, and at 5/6 the spring is halfway through its own.
    if (progress < DipShare) {
      _cell.SetScale(Lerp(_cellScale, Vector2(DipScale), Evaluate(Ease::OutQuad, progress / DipShare)));
    } else {
      const float spring = Evaluate(Ease::OutBack, (progress - DipShare) / (1 - DipShare));
      // The last step sets 1 outright, so no rounding from the easing stays in the scale.
      _cell.SetScale(progress == 1 ? Vector2(1) : Lerp(Vector2(DipScale), Vector2(1), spring));
    }
    if (progress == 1) _lid.SetActive(false);
  }

 private:
  Node& _cell;
  Image& _lid;
  Vector2 _cellScale;
  Vector2 _lidScale;
  Color _lidColor;
};

// A cell's part in the ripple: down to a depth and springing back up. Like the reveal, it is one tween.
class DipDriver final : public TweenDriver {
 public:
  DipDriver(Node& cell, float depth) : _cell(cell), _depth(depth) {}

  void Begin(bool /*isRelative*/) override { _from = _cell.Scale(); }

  void Apply(float progress) override {
    constexpr float Half = 0.5f;
    // Each half runs its own easing from 0 to 1: progress 0.25 is the middle of the way down, and
    // 0.75 the middle of the way up.
    if (progress < Half) {
      _cell.SetScale(Lerp(_from, Vector2(_depth), Evaluate(Ease::OutQuad, progress / Half)));
    } else {
      const float spring = Evaluate(Ease::OutBack, (progress - Half) / Half);
      _cell.SetScale(progress == 1 ? Vector2(1) : Lerp(Vector2(_depth), Vector2(1), spring));
    }
  }

 private:
  Node& _cell;
  float _depth;
  Vector2 _from;
};

}  // namespace

Vector2 Grid::WorldPosition() const { return GetNode().GlobalPosition(); }

void Grid::Init() { ResetVisual(); }

// A finished reveal leaves the lid enlarged and transparent, and `RevealAnim` resets neither.
// Without the reset here, the next reveal of this cell would lift an invisible scrap.
void Grid::Clear() {
  WidgetsBase::Clear();
  _data = {};
  GetNode().SetScale(1);
  _gridLid->SetActive(false);
  _gridLid->GetNode().SetScale(1);
  _gridLid->SetColor(colors::White);
}

void Grid::ResetVisual() {
  // This must precede the copy to the lid, because it puts the covered cell's sprite on `_sprite`.
  ChangeState(GridState::Normal);
  _gridLid->SetSprite(_sprite->GetSprite());  // What lifts off is the very scrap that covered the cell.
  _flagObj->SetActive(false);
  _numberText->SetActive(false);
  _numberText->SetText("");
}

void Grid::Reveal() {
  // A second call does nothing, so the explosion and the lid animation cannot start twice for one
  // uncovering.
  if (IsRecycled() || _data.IsRevealed) return;
  _data.IsRevealed = true;
  ApplyRevealedVisual(true);
}

void Grid::ApplyRevealedVisual(bool playAnim) {
  if (IsRecycled()) return;

  // The mine test comes first because a mine's clue fields hold no clue.
  if (_data.IsMine) {
    if (playAnim) BoomEffect::Show(WorldPosition());
    ChangeState(GridState::Exploded);
  } else if (_data.IsCurrentlyEmpty) {
    _numberText->SetActive(false);
    _numberText->SetText("");
    ChangeState(GridState::Empty);
  } else {
    _numberText->SetText(_data.IsNumberHidden ? "?" : std::to_string(_data.DisplayNumber));
    // A hidden clue keeps the colour of its number behind the "?" unless `IsHiddenNumberWhite` is
    // set.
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
  // A colour key of 3 paints a clue of 5 in the colour of 3, while the default of -1 leaves it the
  // colour of 5. A number without a colour turns white.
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
  _gridLid->SetActive(true);
  // The easing stays linear because the driver eases each part itself and needs progress to match
  // elapsed time.
  Tween(*this, RevealDriver::Duration, std::make_unique<RevealDriver>(GetNode(), *_gridLid)).SetEase(Ease::Linear);
}

void Grid::ScaleAnim(float delay, int ring, int maxRings) {
  constexpr float InnermostDip = 0.75f;
  constexpr float OutermostDip = 0.96f;
  constexpr float StepDuration = 0.1f;

  // The innermost ring dips deepest. Ring 2 of 5 gives 2 / 4 = 0.5 and so a depth of 0.855. With
  // fewer than two rings the division by `maxRings - 1` is avoided.
  const float outward = maxRings >= 2 ? Clamp01(static_cast<float>(ring) / static_cast<float>(maxRings - 1)) : 0;
  const float depth = Lerp(InnermostDip, OutermostDip, outward);
  Tween(*this, 2 * StepDuration, std::make_unique<DipDriver>(GetNode(), depth)).SetDelay(delay).SetEase(Ease::Linear);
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
