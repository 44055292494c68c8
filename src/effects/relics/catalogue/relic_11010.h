/*
 * Has SpoilCoins work out a bonus at a rate of 0.15, or 0.3 once upgraded, and adds it to the
 * spoils.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/spoil_coins.h"

namespace lanternfall {

// Battles pay more coins.
class Relic_11010 final : public RelicBase, public IModifySpoils {
 public:
  int RelicId() const override { return 11010; }

  void ModifySpoils(std::vector<SpoilEntry>& spoils) override {
    const int bonus = SpoilCoins::ShareOfEach(spoils, IsUpgraded() ? UpgradedBonusRate : BaseBonusRate);
    // When the share comes to 0, the spoils stay unchanged and no trigger is broadcast.
    if (bonus <= 0) return;
    BroadcastTriggered();
    SpoilCoins::AddToFirst(spoils, bonus);
  }

 private:
  static constexpr float BaseBonusRate = 0.15f;
  static constexpr float UpgradedBonusRate = 0.3f;
};

}  // namespace lanternfall
