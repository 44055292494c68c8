/*
 * Adds 1 blue health, or 2 once upgraded, each time OnMapCreated is called. It keeps no record of
 * earlier calls, so a second call adds again.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Every battle begins with some blue health.
class Relic_11022 final : public RelicBase, public IOnMapCreated {
 public:
  int RelicId() const override { return 11022; }

  void OnMapCreated() override {
    LevelManager::Instance().AddBlueHp(IsUpgraded() ? UpgradedBlueHpGain : BaseBlueHpGain);
    BroadcastTriggered();
  }

 private:
  static constexpr int BaseBlueHpGain = 1;
  static constexpr int UpgradedBlueHpGain = 2;
};

}  // namespace lanternfall
