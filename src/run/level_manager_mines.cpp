/*
 * Tracks the mines and flags of the current battle and tells listeners after each change.
 * TrySetFlag checks the buff limit, lets the grid change and only then passes the result to
 * OnFlagChanged, so the counters follow flags that were really set or removed.
 */
#include <algorithm>

#include "board/debuffs/buff_manager.h"
#include "board/effect_widgets/relic_normal_effect.h"
#include "board/grid.h"
#include "framework/audio/music_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

void LevelManager::InitBombCount(int mineCount) {
  _placedFlagCount = 0;
  _currentBattleMineCount = mineCount;
  _remainingBombs = mineCount;
  Broadcast<BoomNumChangedArgs>(this);
  BroadcastFlagLimitChanged();
}

void LevelManager::CorrectBombCount(int mineCount) {
  if (mineCount == _currentBattleMineCount) return;
  // Shifts by the difference to keep what flags and hits already took off: 10 mines with 7
  // remaining, corrected to 12, gives 9.
  _remainingBombs += mineCount - _currentBattleMineCount;
  _currentBattleMineCount = mineCount;
  Broadcast<BoomNumChangedArgs>(this);
  BroadcastFlagLimitChanged();
}

// Stays silent when all is already zero. The limit is announced as inactive without asking the
// buffs, which may still hold the old battle's state.
void LevelManager::ResetBombCounter() {
  if (_currentBattleMineCount == 0 && _remainingBombs == 0 && _placedFlagCount == 0) return;
  _currentBattleMineCount = 0;
  _remainingBombs = 0;
  _placedFlagCount = 0;
  Broadcast<BoomNumChangedArgs>(this);
  BroadcastFlagLimitChanged(false);
}

bool LevelManager::CanPlaceFlag() const {
  const BuffManager& buffs = BuffManager::Instance();
  return !buffs.HasFlagCountLimit() || _placedFlagCount < buffs.QueryMaxFlagCount(_currentBattleMineCount);
}

bool LevelManager::TrySetFlag(Grid& grid, bool show) {
  constexpr int FlagLimitBuffId = 70010;
  // The limit applies only to a new flag on an unflagged grid, so removing one is never blocked by
  // it.
  if (show && !grid.Data().IsFlagged && !CanPlaceFlag()) {
    RelicNormalEffect::Show(grid.WorldPosition(), FlagLimitBuffId);
    MusicManager::Instance().PlayOnceShotSound("点击错误_1");
    return false;
  }
  if (!grid.SetFlag(show)) return false;
  OnFlagChanged(show);
  return true;
}

void LevelManager::OnFlagChanged(bool flagPlaced) {
  const int change = flagPlaced ? 1 : -1;
  // Remaining mines may drop below 0 when there are more flags than mines. The summary counts
  // placements, so placing, removing and placing again adds 2.
  _remainingBombs -= change;
  _placedFlagCount = std::max(_placedFlagCount + change, 0);
  if (flagPlaced) ++_currentRunSummary.TotalFlagsPlaced;
  Broadcast<BoomNumChangedArgs>(this);
  BroadcastFlagLimitChanged();
}

// A hit mine needs no flag any more, so only the remaining count falls and the placed flags stay.
void LevelManager::OnBombHit() {
  --_remainingBombs;
  ++_currentRunSummary.BombHitCount;
  Broadcast<BoomNumChangedArgs>(this);
}

void LevelManager::BroadcastFlagLimitChanged(bool queryBuffState) {
  const BuffManager& buffs = BuffManager::Instance();
  const bool isActive = queryBuffState && buffs.HasFlagCountLimit();
  const int maxCount = isActive ? buffs.QueryMaxFlagCount(_currentBattleMineCount) : 0;
  const int remaining = isActive ? buffs.QueryRemainingLimitedFlags(_currentBattleMineCount, _placedFlagCount) : 0;
  Broadcast<BuffFlagLimitChangedArgs>(this, isActive, maxCount, _placedFlagCount, remaining);
}

}  // namespace lanternfall
