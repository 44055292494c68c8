/*
 * Computes the price in QueryShopPrice, which has no side effects, while ModifyShopPrice returns
 * the same figure and also broadcasts the trigger.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Lowers the shop's prices.
class Relic_11012 final : public RelicBase, public IModifyShopPrice {
 public:
  int RelicId() const override { return 11012; }

  int QueryShopPrice(int price) const override {
    // The rate is the share still paid, rounded down: 25 at 0.5 becomes 12.
    return FloorToInt((IsUpgraded() ? UpgradedDiscount : BaseDiscount) * static_cast<float>(price));
  }

  int ModifyShopPrice(int price) override {
    BroadcastTriggered();
    return QueryShopPrice(price);
  }

 private:
  static constexpr float BaseDiscount = 0.7f;
  static constexpr float UpgradedDiscount = 0.5f;
};

}  // namespace lanternfall
