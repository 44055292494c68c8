#pragma once

#include "board/grid_data.h"
#include "data/display/grid_state.h"
#include "engine/core/math.h"
#include "ui_framework/widgets/widgets_base.h"

namespace lanternfall {

class Image;
class Text;
struct Sprite;

// One pooled cell of the board. It turns its record into pictures and decides nothing.
class Grid : public WidgetsBase {
 public:
  static constexpr const char* PoolPath = "Prefabs/Widgets/Grid";
  static constexpr const char* ColliderLayer = "Grid";

  // Blank while the cell is in the pool.
  GridData& Data() { return _data; }
  const GridData& Data() const { return _data; }
  void SetGridData(const GridData& data) { _data = data; }

  GridState State() const { return _state; }
  Vector2 WorldPosition() const;

  void ResetVisual();
  // Uncovers a covered cell, with the animation.
  void Reveal();
  void ApplyRevealedVisual(bool playAnim);
  // Redraws an uncovered clue that has changed.
  void RefreshRevealedVisual();
  void ChangeState(GridState newState);
  void SetSprite(const Sprite* newSprite);
  // The cell's share of a ripple that spreads over `maxRings` rings.
  void ScaleAnim(float delay, int ring, int maxRings);
  // Whether the flag changed. It counts nothing: the rules go through `LevelManager::TrySetFlag`.
  bool SetFlag(bool show);

  void Init() override;
  void Clear() override;
  void Describe(Properties& properties) override;

 protected:
  virtual void OnStateChanged(GridState /*newState*/) {}

 private:
  void ApplyNumberTextColor(int displayNumber, bool forceWhite);
  void RevealAnim();

  Handle<Image> _sprite;
  Handle<Node> _flagObj;
  Handle<Text> _numberText;
  Handle<Image> _gridLid;

  GridData _data;
  GridState _state = GridState::Normal;
};

}  // namespace lanternfall
