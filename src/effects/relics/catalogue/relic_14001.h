/*
 * Counts bomb hits in a tally and, each time its period of three completes, takes coins, while
 * returning false for every hit.
 */
#pragma once

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/tally_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// A curse: every third explosion costs coins.
class Relic_14001 final : public TallyRelic, public IOnBombHit {
 public:
  int RelicId() const override { return 14001; }

  bool OnBombHit(Vector2 /*position*/) override {
    if (Tally(1) == 0) return false;
    LevelManager& run = LevelManager::Instance();
    // Capped by the coins held, so a player with 8 loses 8 rather than 15. With none held the
    // removal is skipped, but the relic still pulses.
    const int penalty = std::min(IsUpgraded() ? UpgradedCoinPenalty : BaseCoinPenalty, run.Coins());
    if (penalty > 0) run.RemoveItem(TBHelper::GetCoinItemId(), penalty);
    BroadcastTriggered();
    return false;
  }

 private:
  static constexpr int RequiredBombHits = 3;
  static constexpr int BaseCoinPenalty = 15;
  static constexpr int UpgradedCoinPenalty = 150;

  int Period() const override { return RequiredBombHits; }
};

}  // namespace lanternfall
