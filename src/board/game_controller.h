#pragma once

#include <span>
#include <vector>

#include "board/grid.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace lanternfall {

class MapCreator;

// Plays one battle's rules on the board: lays the mines, reveals, chords, flags, sets mines off and
// declares the win. Every operation ignores a cell that has gone back to the pool.
class GameController final : public Component {
 public:
  // True until the first reveal, which lays the mines.
  bool IsFirstClick() const { return _isFirstClick; }
  // The player is dead, though a revive may follow.
  bool IsGameOver() const { return _isGameOver; }
  bool IsWon() const { return _isWon; }
  // Won, or the player is dead.
  bool IsBattleOver() const { return _isWon || _isGameOver; }
  int EffectiveMineCount() const { return _effectiveMineCount; }
  MapCreator& Map() const;

  // For the next board, before the debuffs change it.
  void SetMineCount(int count);
  // Starts the battle on a freshly built board.
  void InitGridData();

  // Whether it acted. Only a player's action moves the boss's counter.
  bool HandleReveal(Grid& grid, bool countAsPlayerAction);
  void HandleChord(Grid& grid);
  void HandleFlag(Grid& grid);
  // For relics and items, once the mines are laid. It refuses a mine.
  bool BFSRevealGrid(Grid& grid);
  void PlayRippleAnim(const Grid& center) const;
  // Each wrong flag costs a point; then the mines go off one after another.
  void TriggerBossEraserReveal(std::span<Grid* const> wrongFlags, std::span<Grid* const> unflaggedMines);

  // A battle is won once, and never by a dead player.
  void CheckWin();
  bool IsCurrentBoardWinConditionMet() const;

  void ContinueAfterAdRevive();
  void AbortCurrentBattleRuntime();

 private:
  struct Chain;

  static constexpr int RippleRings = 6;
  static constexpr float RippleRingDelay = 0.08f;
  static constexpr float ChainWaveInterval = 0.3f;
  static constexpr float ExplosionShakeDuration = 0.3f;

  void Start() override;
  void ResetProgress();
  bool CanReveal(const Grid& grid) const;
  void RevealSafeGrid(Grid& grid);
  void FloodReveal(Grid& startGrid);
  void CountPlayerAction() const;
  void OnGameWin();

  // game_controller_mines.cpp
  void LayBoardAround(const Grid& firstGrid);
  void PlaceMines(const Grid& safeGrid);
  bool TryPlaceTutorialMines();
  int PlaceMineAroundFirstClick(const Grid& safeGrid);
  void PlaceRandomMines(int count, GridPosition safeCenter, int safeRadius);
  void CalculateAdjacentMines();
  static void RefreshGridDisplayData(Grid& grid);
  static bool ShouldTreatAsEmpty(const GridData& data);

  // game_controller_explosions.cpp
  void Explode(Grid& mine);
  void BroadcastBombExploded(const Grid& mine) const;
  static void ReportBombHit();
  void StartChainExplosion(Grid& originMine);
  Task<> ChainExplodeRoutine(Handle<Grid> originMine);
  void RunChainWave(Chain& chain);
  void ExplodeInChain(Grid& mine, Chain& chain);
  void FinishChain(const Grid& originMine, int totalDamage);
  void RefreshNeighborsAfterMineExploded(const Grid& center);
  static std::span<const GridPosition> GetChainExplosionDirections();
  void SpreadChain(const Grid& center, Chain& chain);
  void ChainRevealSafeNeighbors(std::span<Grid* const> reached);
  static void ChainCollectMineNeighbors(std::span<Grid* const> reached, Chain& chain);
  static int DamageOf(const Grid& mine);
  static bool WillRelic11007ReduceDamage(int totalDamage);
  void HurtPlayer(int amount);
  Task<> BossEraserMineRevealRoutine(std::vector<Handle<Grid>> minesToReveal);

  int _mineCount = 10;
  int _effectiveMineCount = 0;
  int _revealedCount = 0;  // Safe cells only.
  bool _isFirstClick = true;
  bool _isGameOver = false;
  bool _isWon = false;
};

}  // namespace lanternfall
