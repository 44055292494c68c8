/*
 * Adds a bonus to the spoils at a rate of 0.5, or 0.75 once upgraded, if the player's health is
 * exactly 1.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/spoil_coins.h"
#include "run/level_manager.h"

namespace lanternfall {

// Battles won on the last point of health pay many more coins.
class Relic_11021 final : public RelicBase, public IModifySpoils {
 public:
  int RelicId() const override { return 11021; }

  void ModifySpoils(std::vector<SpoilEntry>& spoils) override {
    // Health is read when the spoils are modified, so healing before then forfeits the bonus. Blue
    // health is not considered.
    if (LevelManager::Instance().PlayerHp() != 1) return;
    const int bonus = SpoilCoins::ShareOfEach(spoils, IsUpgraded() ? UpgradedBonusRate : BaseBonusRate);
    if (bonus <= 0) return;
    BroadcastTriggered();
    SpoilCoins::AddToFirst(spoils, bonus);
  }

 private:
  static constexpr float BaseBonusRate = 0.5f;
  static constexpr float UpgradedBonusRate = 0.75f;
};

}  // namespace lanternfall
