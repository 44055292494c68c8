/*
 * Flags or reveals randomly picked cells of the current board on behalf of relics and consumables.
 * The candidates are gathered anew from the map at each call, so a repeated step sees what the one
 * before it changed. The effect picture appears only on cells where the action went through.
 */
#include "effects/board_effects.h"

#include <vector>

#include "board/effect_widgets/relic_normal_effect.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "board/random_picks.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

namespace {

// Before the first reveal no cell is a mine.
std::vector<Grid*> UntouchedCells(bool isMine) {
  const Handle<MapCreator> map = LevelManager::Instance().MapCreator();
  // Without a map there are no candidates, which makes the count 0 and stops a reveal before it
  // needs the board.
  if (!map) return {};
  std::vector<Grid*> cells = map->Grids();
  std::erase_if(cells, [=](const Grid* cell) { return !cell->Data().IsUntouched() || cell->Data().IsMine != isMine; });
  return cells;
}

}  // namespace

int BoardEffects::CountHiddenMines() { return CountOf(UntouchedCells(true)); }

bool BoardEffects::FlagRandomMines(int count, int itemId) {
  LevelManager& run = LevelManager::Instance();
  if (!run.IsMineReady()) return false;

  bool hasFlagged = false;
  // The picks are distinct, so no mine is tried twice within a call.
  for (Grid* mine : PickDistinct(UntouchedCells(true), count)) {
    // A refused flag would pop the curse's icon on the mine and give it away.
    if (!run.CanPlaceFlag()) break;
    run.TrySetFlag(*mine, true);
    RelicNormalEffect::Show(mine->WorldPosition(), itemId);
    hasFlagged = true;
  }
  // One sound for the whole call, however many flags were placed.
  if (hasFlagged) MusicManager::Instance().PlayOnceShotSound("插旗提示");
  return hasFlagged;
}

bool BoardEffects::RevealRandomSafeCell(int itemId) {
  const std::vector<Grid*> candidates = UntouchedCells(false);
  if (candidates.empty()) return false;

  Grid& cell = *RandomUtils::RandomSelect(candidates);
  // Read before the reveal, which can win the battle, so the picture needs nothing from the cell
  // afterwards.
  const Vector2 position = cell.WorldPosition();
  GameController& board = *LevelManager::Instance().GameController();
  // The first reveal takes its own path. Until then no cell is a mine, so the candidates are all
  // the untouched cells.
  const bool hasRevealed = board.IsFirstClick() ? board.HandleReveal(cell, false) : board.BFSRevealGrid(cell);
  if (hasRevealed) RelicNormalEffect::Show(position, itemId);
  return hasRevealed;
}

void BoardEffects::PlayRevealSound() { MusicManager::Instance().PlayOnceShotSound("遗物效果_1"); }

}  // namespace lanternfall
