/*
 * Cuts health damage by as many whole points as the coins can buy, and returns it unchanged if
 * none can be bought or the removal fails.
 */
#pragma once

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Pays for damage with coins in place of health, while they last.
class Relic_11049 final : public RelicBase, public IModifyHpDamage {
 public:
  int RelicId() const override { return 11049; }

  int ModifyHpDamage(int damage) override {
    LevelManager& run = LevelManager::Instance();
    const int costPerDamage = IsUpgraded() ? UpgradedCoinCostPerDamage : BaseCoinCostPerDamage;
    // Integer division drops the remainder: 50 coins against 3 damage pay for 50 / 20 = 2 points,
    // costing 40 coins, and 1 point gets through.
    const int paid = std::min(damage, run.Coins() / costPerDamage);
    if (paid <= 0 || !run.RemoveItem(TBHelper::GetCoinItemId(), paid * costPerDamage)) return damage;
    BroadcastTriggered();
    return damage - paid;
  }

 private:
  static constexpr int BaseCoinCostPerDamage = 20;
  static constexpr int UpgradedCoinCostPerDamage = 15;
};

}  // namespace lanternfall
