/*
 * Picks one cell by up to two chance draws, shows the pen effect over it and, after a short delay,
 * sets or removes its flag. CountingBoss calls Strike when the player's action count reaches the
 * target.
 */
#include "board/bosses/boss_110001.h"

#include <vector>

#include "board/effect_widgets/pen_effect.h"
#include "board/map_creator.h"
#include "engine/tween/tweens.h"
#include "framework/random/random_utils.h"
#include "run/level_manager.h"

namespace lanternfall {

void Boss_110001::Strike() {
  if (Grid* target = ChooseTarget()) TriggerPenEffect(*target);
}

Grid* Boss_110001::ChooseTarget() {
  const LevelManager& level = LevelManager::Instance();
  const bool canFlag = level.CanPlaceFlag();
  std::vector<Grid*> flagged;
  std::vector<Grid*> mines;
  std::vector<Grid*> safe;
  for (Grid* grid : level.MapCreator()->Grids()) {
    const GridData& data = grid->Data();
    if (data.IsFlagged) flagged.push_back(grid);
    // When no flag can be placed both lists stay empty, so the strike can only remove one.
    if (data.IsUntouched() && canFlag) (data.IsMine ? mines : safe).push_back(grid);
  }

  const bool hasFlaggable = !safe.empty() || !mines.empty();
  if (!hasFlaggable && flagged.empty()) return nullptr;
  const bool flags = hasFlaggable && (flagged.empty() || RandomUtils::ChanceFloat(FlagChance));
  if (!flags) return RandomUtils::RandomSelect(flagged);
  // With cells in all three lists, 65% of strikes place a flag and 30% of those hit a mine: 19.5%
  // right flags, 45.5% wrong ones and 35% removals. An empty list settles its draw without chance.
  const bool isTrue = !mines.empty() && (safe.empty() || RandomUtils::ChanceFloat(TrueFlagChance));
  return RandomUtils::RandomSelect(isTrue ? mines : safe);
}

// The stroke belongs to the boss, so it ends with the battle.
void Boss_110001::TriggerPenEffect(Grid& target) {
  Rumble("颜料混");
  PenEffect::Show(target.WorldPosition());
  // Whether to set or remove is fixed now, but the cell may be revealed during the wait, so that
  // is checked when the delay ends.
  DelayedCall(*this, StrokeDelay, [grid = Handle<Grid>(target), show = !target.Data().IsFlagged] {
    if (!grid->Data().IsRevealed) LevelManager::Instance().TrySetFlag(*grid, show);
  });
}

}  // namespace lanternfall
