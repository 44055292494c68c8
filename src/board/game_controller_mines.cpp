/*
 * Lays the mines around the first chosen cell and derives the clues from them. `LayBoardAround`
 * sets the order: `PlaceMines` marks cells, `CalculateAdjacentMines` counts the marks, and only
 * then do buffs, the level and relics hear of the board. A tutorial layout replaces the random
 * placement. Otherwise the passes share one budget, `_effectiveMineCount`, which is corrected at
 * the end to what the board really holds.
 */
#include <algorithm>

#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "board/random_picks.h"
#include "effects/relics/relic_manager.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"

namespace lanternfall {
namespace {

bool HoldsMine(const Grid* grid) { return grid->Data().IsMine; }

// Returns how many of the `count` found room.
int LayMinesAmong(std::vector<Grid*> candidates, int count) {
  // Cells that already hold a mine would be counted twice, so they go first. This lets passes over
  // overlapping areas follow one another.
  std::erase_if(candidates, HoldsMine);
  const std::vector<Grid*> picks = PickDistinct(std::move(candidates), count);
  for (Grid* grid : picks) grid->Data().IsMine = true;
  return CountOf(picks);
}

}  // namespace

void GameController::LayBoardAround(const Grid& firstGrid) {
  _isFirstClick = false;
  PlaceMines(firstGrid);
  CalculateAdjacentMines();
  BuffManager::Instance().TriggerOnMapReady(Map());
  LevelManager::Instance().SetMineReady(true);
  RelicManager::Instance().TriggerBattleStart();
}

void GameController::PlaceMines(const Grid& safeGrid) {
  BuffManager& buffs = BuffManager::Instance();
  const int safeRadius = RelicManager::Instance().TriggerModifyFirstClickSafeRadius(0);
  // Weakening needs a safe radius to take away. It shrinks the free area to the first cell itself
  // and puts one mine beside it.
  const bool isWeakened = safeRadius >= 1 && buffs.ShouldWeakenFirstClickSafety();
  if (TryPlaceTutorialMines()) return;

  const GridPosition center = safeGrid.Data().Position();
  const int freeRadius = isWeakened ? 0 : safeRadius;
  const int denseWanted = buffs.QueryAdditionalDenseMineCount();

  const int laidAround = isWeakened && _effectiveMineCount > 0 ? PlaceMineAroundFirstClick(safeGrid) : 0;
  // With 10 mines wanted, 3 of them dense and 1 laid beside the first cell, 6 are scattered here.
  // A remainder below 0 lays none, as `PickDistinct` clamps it.
  PlaceRandomMines(_effectiveMineCount - denseWanted - laidAround, center, freeRadius);
  const int denseLaid = buffs.TriggerAddDenseMineArea(Map(), center, freeRadius);
  if (denseLaid != denseWanted)
    Log::Warning("[Buff_70013] 预期额外放置 {} 颗雷，实际放置 {} 颗。", denseWanted, denseLaid);

  // A crowded board holds fewer than were asked for, and is won only when all its safe cells are open.
  const int laid = static_cast<int>(std::ranges::count_if(Map().Grids(), HoldsMine));
  if (laid != _effectiveMineCount) {
    _effectiveMineCount = laid;
    LevelManager::Instance().CorrectBombCount(laid);
  }
}

bool GameController::TryPlaceTutorialMines() {
  const auto layout = GuidanceManager::Instance().TryGetTutorialMineLayout();
  if (!layout) return false;
  // Positions without a cell are skipped, and `_effectiveMineCount` stays as it was on this path.
  for (const auto& [col, row] : *layout) {
    if (Grid* grid = Map().GetGrid(col, row)) grid->Data().IsMine = true;
  }
  return true;
}

int GameController::PlaceMineAroundFirstClick(const Grid& safeGrid) {
  return LayMinesAmong(Map().NeighborsOf(safeGrid), 1);
}

void GameController::PlaceRandomMines(int count, GridPosition safeCenter, int safeRadius) {
  std::vector<Grid*> candidates = Map().Grids();
  // Radius 0 frees only the first cell, and radius 1 the block of 3 by 3. From (4, 4), a cell at
  // (6, 5) lies in ring 2 and stays a candidate.
  std::erase_if(candidates, [&](const Grid* grid) { return safeCenter.RingOf(grid->Data().Position()) <= safeRadius; });
  LayMinesAmong(std::move(candidates), count);
}

void GameController::CalculateAdjacentMines() {
  for (Grid* grid : Map().Grids()) {
    GridData& data = grid->Data();
    if (data.IsMine) continue;
    data.TotalNeighborCount = 0;
    data.AdjacentMineCount = 0;
    Map().ForEachNeighbor(*grid, [&](const Grid& neighbor) {
      ++data.TotalNeighborCount;
      if (HoldsMine(&neighbor)) ++data.AdjacentMineCount;
    });
    // No mine has exploded yet, so both counts start equal. They must be set before the refresh,
    // which reads them.
    data.RemainingAdjacentMineCount = data.AdjacentMineCount;
    RefreshGridDisplayData(*grid);
  }
}

void GameController::RefreshGridDisplayData(Grid& grid) {
  GridData& data = grid.Data();
  data.DisplayNumber = BuffManager::Instance().QueryDisplayNumber(data);
  data.IsCurrentlyEmpty = ShouldTreatAsEmpty(data);
}

// Clues that a debuff rewrites do not follow the explosions, so they never turn empty either.
bool GameController::ShouldTreatAsEmpty(const GridData& data) {
  if (data.IsMine) return false;
  const bool isRewritten = BuffManager::Instance().HasDisplayNumberModifier();
  return (isRewritten ? data.AdjacentMineCount : data.RemainingAdjacentMineCount) == 0;
}

}  // namespace lanternfall
