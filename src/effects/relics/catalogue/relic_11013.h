/*
 * Computes the cost in QueryBarCost without side effects; ModifyBarCost reuses it, so both give
 * the same figure, and adds the trigger.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Lowers the cost of resting at the bar.
class Relic_11013 final : public RelicBase, public IModifyBarCost {
 public:
  int RelicId() const override { return 11013; }

  int QueryBarCost(int cost) const override {
    // The rate is the share still paid, rounded down: 15 at 0.5 becomes 7.
    return FloorToInt((IsUpgraded() ? UpgradedDiscount : BaseDiscount) * static_cast<float>(cost));
  }

  int ModifyBarCost(int cost) override {
    BroadcastTriggered();
    return QueryBarCost(cost);
  }

 private:
  static constexpr float BaseDiscount = 0.7f;
  static constexpr float UpgradedDiscount = 0.5f;
};

}  // namespace lanternfall
