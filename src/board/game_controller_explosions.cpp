/*
 * Sets mines off, spreads the explosion and charges the damage. Explode reveals one mine and
 * starts a coroutine, which with the chain debuff spreads in timed waves. The damage of all its
 * mines is added up in Chain and taken from the player once, at the end. While a chain runs,
 * starting actions and leaving the UI are blocked. The boss's eraser uses the same path, one mine
 * after another.
 */
#include <array>
#include <set>
#include <utility>

#include "board/camera_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/effect_widgets/relic_normal_effect.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "effects/relics/catalogue/relic_11007.h"
#include "effects/relics/relic_manager.h"
#include "engine/async/wait.h"
#include "engine/core/scope_exit.h"
#include "framework/audio/music_manager.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

constexpr std::array<GridPosition, 8> ChainExplosionEightDirections{
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// Relies on the order above: the first four are the straight neighbours, the last four the
// diagonals.
constexpr auto ChainExplosionFourDirections = std::span(ChainExplosionEightDirections).first<4>();

}  // namespace

// What one explosion has set off so far.
struct GameController::Chain {
  std::span<const GridPosition> Directions;
  // Holds the origin and each mine ever queued, so that no mine is queued twice.
  std::set<GridPosition> Visited;
  std::vector<GridPosition> PendingMines;  // The next wave.
  int TotalDamage = 0;
};

void GameController::Explode(Grid& mine) {
  // Comes before the broadcast, because listeners such as NumTip recount the unrevealed mines.
  mine.Reveal();
  BroadcastBombExploded(mine);
  ReportBombHit();
  StartChainExplosion(mine);
}

void GameController::BroadcastBombExploded(const Grid& mine) const {
  Broadcast<BombExplodedArgs>(this, mine.Data().Col, mine.Data().Row);
}

void GameController::ReportBombHit() {
  LevelManager::Instance().OnBombHit();
  MusicManager::Instance().PlayOnceShotSound("雷爆炸");
  CameraManager::Instance().ShakeCamera(ExplosionShakeDuration);
}

void GameController::StartChainExplosion(Grid& originMine) {
  if (!IsBattleOver()) ChainExplodeRoutine(originMine);
}

// Without the chain debuff this never waits: the damage is charged before the call returns.
Task<> GameController::ChainExplodeRoutine(Handle<Grid> originMine) {
  LevelManager::Instance().PushUiExitBlock();
  // Runs however the coroutine ends, even if it is destroyed during a wait, so each push gets its
  // pop. The manager may be gone by then.
  const ScopeExit allowExit([] {
    if (LevelManager* level = LevelManager::TryInstance()) level->PopUiExitBlock();
  });
  // FinishChain turns this on again, but only if the battle goes on.
  LevelManager::Instance().SetCanStartBattle(false);

  Chain chain;
  chain.Visited.insert(originMine->Data().Position());
  chain.TotalDamage = DamageOf(*originMine);
  chain.Directions = GetChainExplosionDirections();
  // Comes before the spread, so that the floods there see clues that already leave this mine out.
  RefreshNeighborsAfterMineExploded(*originMine);
  if (BuffManager::Instance().HasBombExplodeChainBuff()) SpreadChain(*originMine, chain);

  // The first wave goes off after 0.3 s, the second after 0.6 s. A win or a death from elsewhere
  // ends the loop and drops the damage gathered so far.
  while (!chain.PendingMines.empty() && !IsBattleOver()) {
    co_await WaitSeconds(ChainWaveInterval);
    RunChainWave(chain);
  }
  if (!IsBattleOver()) FinishChain(*originMine, chain.TotalDamage);
}

void GameController::RunChainWave(Chain& chain) {
  // Takes the wave out of the chain first. Mines found while it runs land in the emptied list and
  // wait for the next wave, and the loop never walks a list that is growing.
  for (const auto [col, row] : std::exchange(chain.PendingMines, {})) {
    if (IsBattleOver()) return;
    // Another chain or the eraser may have got there first.
    Grid* mine = Map().GetGrid(col, row);
    if (mine && !mine->Data().IsRevealed) ExplodeInChain(*mine, chain);
  }
}

void GameController::ExplodeInChain(Grid& mine, Chain& chain) {
  LevelManager::Instance().TrySetFlag(mine, false);
  mine.Reveal();
  BroadcastBombExploded(mine);
  RefreshNeighborsAfterMineExploded(mine);
  ReportBombHit();

  chain.TotalDamage += DamageOf(mine);
  // Only shows the icon early; the reduction itself is applied to the sum in FinishChain.
  if (WillRelic11007ReduceDamage(chain.TotalDamage)) RelicNormalEffect::Show(mine.WorldPosition(), Relic_11007::Id);
  SpreadChain(mine, chain);
}

void GameController::FinishChain(const Grid& originMine, int totalDamage) {
  if (totalDamage > 0) {
    // Called once with the sum: three mines at 1 each make one call with 3, not three calls with
    // 1.
    const int amount = RelicManager::Instance().TriggerModifyBombDamage(totalDamage);
    if (amount < totalDamage) RelicNormalEffect::Show(originMine.WorldPosition(), Relic_11007::Id);
    HurtPlayer(amount);
  }
  // After a death the taps stay closed, and ContinueAfterAdRevive opens them.
  if (IsBattleOver()) return;
  LevelManager::Instance().SetCanStartBattle(true);
  CheckWin();
}

int GameController::DamageOf(const Grid& mine) {
  BuffManager::Instance().TriggerBombHit();
  const bool isAbsorbed = RelicManager::Instance().TriggerBombHit(mine.WorldPosition());
  // A mine starts at 1 before the debuffs change it. An absorbed one costs 0 and skips them.
  return isAbsorbed ? 0 : BuffManager::Instance().TriggerModifyBombDamage(1);
}

bool GameController::WillRelic11007ReduceDamage(int totalDamage) {
  const auto relic = std::dynamic_pointer_cast<Relic_11007>(RelicManager::Instance().TryGetRelic(Relic_11007::Id));
  // A total of 1 does not count, so a lone mine of normal damage never shows the icon.
  return totalDamage > 1 && relic && relic->RemainingReduceCount() > 0;
}

void GameController::HurtPlayer(int amount) {
  if (!LevelManager::Instance().TakeDamage(amount)) return;
  // Set before the death is handled, so that the rest of the chain sees the battle as over.
  _isGameOver = true;
  LevelManager::Instance().HandleBattleDeath();
}

void GameController::RefreshNeighborsAfterMineExploded(const Grid& center) {
  std::vector<Grid*> emptied;
  for (Grid* neighbor : Map().NeighborsOf(center)) {
    GridData& data = neighbor->Data();
    if (data.IsMine) continue;
    // Stops at 0, so a clue never turns negative.
    if (data.RemainingAdjacentMineCount > 0) --data.RemainingAdjacentMineCount;
    RefreshGridDisplayData(*neighbor);
    neighbor->RefreshRevealedVisual();
    // Losing its last mine can turn an untouched cell empty, and it then opens by itself like any
    // other empty cell.
    if (data.IsCurrentlyEmpty && data.IsUntouched()) emptied.push_back(neighbor);
  }
  // Only now, so that the flood meets no stale clue.
  for (Grid* grid : emptied) FloodReveal(*grid);
}

std::span<const GridPosition> GameController::GetChainExplosionDirections() {
  // The upgraded debuff adds the diagonals.
  if (BuffManager::Instance().HasUpgradedBombExplodeChainBuff()) return ChainExplosionEightDirections;
  return ChainExplosionFourDirections;
}

void GameController::SpreadChain(const Grid& center, Chain& chain) {
  std::vector<Grid*> reached;
  for (const GridPosition offset : chain.Directions) {
    Grid* grid = Map().GetGrid(center.Data().Col + offset.Col, center.Data().Row + offset.Row);
    if (grid) reached.push_back(grid);
  }
  ChainRevealSafeNeighbors(reached);
  ChainCollectMineNeighbors(reached, chain);
}

void GameController::ChainRevealSafeNeighbors(std::span<Grid* const> reached) {
  for (Grid* grid : reached) {
    if (grid->Data().IsRevealed || grid->Data().IsMine) continue;
    // The flag comes off first, since the flood skips a start cell that is not untouched.
    LevelManager::Instance().TrySetFlag(*grid, false);
    FloodReveal(*grid);
  }
}

// A flag does not protect a mine.
void GameController::ChainCollectMineNeighbors(std::span<Grid* const> reached, Chain& chain) {
  for (const Grid* grid : reached) {
    const GridData& data = grid->Data();
    if (!data.IsMine || data.IsRevealed) continue;
    // The insert succeeds only the first time. A mine between two exploding ones is therefore
    // queued, and charged, once.
    if (chain.Visited.insert(data.Position()).second) chain.PendingMines.push_back(data.Position());
  }
}

void GameController::TriggerBossEraserReveal(std::span<Grid* const> wrongFlags, std::span<Grid* const> unflaggedMines) {
  int damage = 0;
  for (Grid* grid : wrongFlags) {
    // Skips cells whose flag is gone by now, and flags that stand on a mine.
    if (!grid->Data().IsFlagged || grid->Data().IsMine) continue;
    LevelManager::Instance().TrySetFlag(*grid, false);
    grid->Reveal();
    // These are safe cells revealed without a flood, so they must be counted here for the win
    // check to add up.
    ++_revealedCount;
    ++damage;
  }
  // Charged in one go: three wrong flags cost 3. If that is fatal, the routine below sets off no
  // mine.
  if (damage > 0) HurtPlayer(damage);
  BossEraserMineRevealRoutine({unflaggedMines.begin(), unflaggedMines.end()});
}

Task<> GameController::BossEraserMineRevealRoutine(std::vector<Handle<Grid>> minesToReveal) {
  for (const Handle<Grid>& mine : minesToReveal) {
    // Checked again for each mine, because an earlier chain may have revealed it or ended the
    // battle during the wait.
    if (!CanReveal(*mine) || !mine->Data().IsMine) continue;
    Explode(*mine);
    // The taps stay closed for as long as that mine's chain runs.
    while (!IsBattleOver() && !LevelManager::Instance().CanStartBattle()) co_await NextFrame();
  }
  // Needed even if no mine went off, as the wrong flags may have covered the last safe cells.
  CheckWin();
}

}  // namespace lanternfall
