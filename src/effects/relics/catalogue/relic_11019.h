/*
 * Answers each OnCleanWin call with a trigger and 1 shield, or 2 once upgraded. It keeps no count,
 * so every clean win pays at once.
 */
#pragma once

#include "effects/relics/clean_win_watcher.h"
#include "effects/relics/relic_base.h"
#include "run/level_manager.h"

namespace lanternfall {

// A battle won without losing health gives shield.
class Relic_11019 final : public RelicBase, public CleanWinWatcher {
 public:
  int RelicId() const override { return 11019; }

 private:
  static constexpr int BaseShieldGain = 1;
  static constexpr int UpgradedShieldGain = 2;

  void OnCleanWin() override {
    BroadcastTriggered();
    LevelManager::Instance().AddShield(IsUpgraded() ? UpgradedShieldGain : BaseShieldGain);
  }
};

}  // namespace lanternfall
