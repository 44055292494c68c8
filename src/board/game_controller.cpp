/*
 * Runs the player's side of a battle: setting up the board, revealing, chording, flagging and
 * deciding the win. InitGridData must run first, on a built board; the first reveal then lays the
 * mines. Reveals split into explosions and floods of safe cells. The floods raise the revealed
 * count, which the win check compares with the board's size less its mines. The won and game-over
 * flags close the board to further reveals.
 */
#include "board/game_controller.h"

#include <queue>

#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/map_creator.h"
#include "effects/relics/relic_manager.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "services/gm_tool_settings.h"

namespace lanternfall {

void GameController::Start() { LevelManager::Instance().RegisterGameController(*this); }

MapCreator& GameController::Map() const { return *LevelManager::Instance().MapCreator(); }

void GameController::SetMineCount(int count) {
  const auto settings = GMToolSettings::Current();
  // A debug override wins over the count passed in.
  _mineCount = settings && settings->OverrideMineCount ? settings->DebugMineCount() : count;
}

void GameController::InitGridData() {
  LevelManager& level = LevelManager::Instance();
  ResetProgress();
  level.SetMineReady(false);
  level.SetCanStartBattle(true);

  const MapCreator& map = Map();
  for (int row = 0; row < map.Height(); ++row) {
    for (int col = 0; col < map.Width(); ++col) {
      if (Grid* grid = map.GetGrid(col, row)) grid->SetGridData({.Row = row, .Col = col});
    }
  }

  BuffManager& buffs = BuffManager::Instance();
  // The modifiers work on the base count alone; the dense mines are added afterwards, unmodified.
  _effectiveMineCount = buffs.TriggerModifyMineCount(_mineCount) + buffs.QueryAdditionalDenseMineCount();
  level.InitBombCount(_effectiveMineCount);
  // Comes last, so that listeners find the cells reset and the mine count set.
  Broadcast<GameStartArgs>(this);
}

void GameController::ResetProgress() {
  StopRoutines();
  _isFirstClick = true;
  _isGameOver = false;
  _isWon = false;
  _revealedCount = 0;
}

bool GameController::CanReveal(const Grid& grid) const {
  return !IsBattleOver() && !grid.IsRecycled() && grid.Data().IsUntouched();
}

bool GameController::HandleReveal(Grid& grid, bool countAsPlayerAction) {
  if (!CanReveal(grid)) return false;
  // Has to happen before the mine test below, as no cell holds a mine until the board is laid.
  if (_isFirstClick) LayBoardAround(grid);

  const bool isMine = grid.Data().IsMine;
  if (isMine) {
    Explode(grid);
  } else {
    RevealSafeGrid(grid);
  }
  // The boss comes first: its wipe can still punish the move that would have won.
  if (countAsPlayerAction) CountPlayerAction();
  // A mine needs no check here, because its chain makes one when it finishes.
  if (!isMine) CheckWin();
  return true;
}

bool GameController::BFSRevealGrid(Grid& grid) {
  if (!CanReveal(grid) || grid.Data().IsMine) return false;
  RevealSafeGrid(grid);
  CheckWin();
  return true;
}

void GameController::RevealSafeGrid(Grid& grid) {
  FloodReveal(grid);
  if (grid.Data().IsCurrentlyEmpty) PlayRippleAnim(grid);
  RelicManager::Instance().TriggerSafeClick();
}

// Spreads breadth first from the start cell and goes on only through empty cells. The cells with a
// clue at the rim are revealed but not expanded.
void GameController::FloodReveal(Grid& startGrid) {
  std::queue<Grid*> waiting({&startGrid});
  for (; !waiting.empty(); waiting.pop()) {
    Grid& grid = *waiting.front();
    // Several empty neighbours can queue the same cell. Skipping it here keeps it from being
    // counted twice in the revealed count.
    if (!grid.Data().IsUntouched()) continue;
    grid.Reveal();
    ++_revealedCount;

    if (!grid.Data().IsCurrentlyEmpty) continue;
    Map().ForEachNeighbor(grid, [&](Grid& neighbor) {
      if (!neighbor.Data().IsRevealed && !neighbor.Data().IsMine) waiting.push(&neighbor);
    });
  }
}

void GameController::PlayRippleAnim(const Grid& center) const {
  if (center.IsRecycled()) return;
  const GridPosition origin = center.Data().Position();
  for (Grid* grid : Map().GridsAround(origin, RippleRings - 1)) {
    const int ring = origin.RingOf(grid->Data().Position());
    // Each ring starts 0.08 s after the one inside it: the centre at once, ring 2 after 0.16 s,
    // and ring 5, the last, after 0.4 s.
    grid->ScaleAnim(static_cast<float>(ring) * RippleRingDelay, ring, RippleRings);
  }
}

void GameController::HandleChord(Grid& grid) {
  const GridData& clue = grid.Data();
  if (_isFirstClick || !clue.IsRevealed || clue.IsMine || clue.IsCurrentlyEmpty) return;

  const std::vector<Grid*> neighbors = Map().NeighborsOf(grid);
  const auto flagCount = std::ranges::count_if(neighbors, [](const Grid* other) { return other->Data().IsFlagged; });
  // The clue counts only mines that have not exploded. If one of three has gone off, two flags are
  // enough.
  if (flagCount != clue.RemainingAdjacentMineCount) return;

  bool hasRevealed = false;
  // The reveal stands on the right of |=, so it runs for each neighbour even after one has
  // succeeded. Passing false makes the whole chord a single player action.
  for (Grid* neighbor : neighbors) hasRevealed |= HandleReveal(*neighbor, false);
  if (hasRevealed) CountPlayerAction();
}

void GameController::HandleFlag(Grid& grid) {
  if (_isWon || grid.Data().IsRevealed) return;

  LevelManager& level = LevelManager::Instance();
  // A refused flag triggers no relic and does not count as an action.
  if (!level.TrySetFlag(grid, !grid.Data().IsFlagged)) return;
  if (grid.Data().IsFlagged) level.RecordEndlessTrialManualFlagPlaced();
  RelicManager::Instance().TriggerManualFlagUsed();
  CountPlayerAction();
}

void GameController::CountPlayerAction() const {
  if (!IsBattleOver()) BossManager::Instance().TriggerPlayerAction();
}

bool GameController::IsCurrentBoardWinConditionMet() const {
  const MapCreator& map = Map();
  // A board of 9 by 9 with 10 mines and no removed cells is won at 81 - 0 - 10 = 71. Exploded
  // mines never raise the revealed count.
  return _revealedCount >= map.Width() * map.Height() - map.RemovedGridCount() - _effectiveMineCount;
}

void GameController::CheckWin() {
  if (!IsBattleOver() && IsCurrentBoardWinConditionMet()) OnGameWin();
}

void GameController::OnGameWin() {
  _isWon = true;
  StopRoutines();  // Waves that are still on their way must not hurt the winner.
  Log::Info("[GameController] Game Win!");
  LevelManager::Instance().GameWin();
}

void GameController::ContinueAfterAdRevive() {
  // Must be cleared first, or CheckWin would take the battle as over. A win may be due already,
  // since the fatal explosion skipped its own check.
  _isGameOver = false;
  CheckWin();
  // The chain that killed the player left this off.
  if (!_isWon) LevelManager::Instance().SetCanStartBattle(true);
}

void GameController::AbortCurrentBattleRuntime() {
  ResetProgress();
  LevelManager::Instance().ClearUiExitBlocks();
}

}  // namespace lanternfall
