#pragma once

#include "effects/relics/clean_win_watcher.h"
#include "effects/relics/relic_base.h"
#include "run/level_manager.h"

namespace lanternfall {

// A battle won without losing health gives blue health for the next one.
class Relic_11048 final : public RelicBase, public CleanWinWatcher {
 public:
  int RelicId() const override { return 11048; }

 private:
  static constexpr int BaseBlueHpGain = 1;
  static constexpr int UpgradedBlueHpGain = 2;

  void OnCleanWin() override {
    BroadcastTriggered();
    LevelManager::Instance().AddBlueHp(IsUpgraded() ? UpgradedBlueHpGain : BaseBlueHpGain);
  }
};

}  // namespace lanternfall
