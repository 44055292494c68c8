/*
 * Adds 1 to the tally for each clean win and raises maximum health by 1, or 2 once upgraded, when
 * three are complete.
 */
#pragma once

#include "effects/relics/clean_win_watcher.h"
#include "effects/relics/tally_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// Every third battle won without losing health raises maximum health.
class Relic_11018 final : public TallyRelic, public CleanWinWatcher {
 public:
  int RelicId() const override { return 11018; }

 private:
  static constexpr int RequiredCount = 3;
  static constexpr int BaseMaxHpGain = 1;
  static constexpr int UpgradedMaxHpGain = 2;

  int Period() const override { return RequiredCount; }

  void OnCleanWin() override {
    const bool isComplete = Tally(1) > 0;
    // Broadcast on every clean win, including those that only move the tally forward.
    BroadcastTriggered();
    if (isComplete) LevelManager::Instance().AddMaxHp(IsUpgraded() ? UpgradedMaxHpGain : BaseMaxHpGain);
  }
};

}  // namespace lanternfall
