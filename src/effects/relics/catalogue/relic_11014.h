/*
 * Turns prices into 0 while charges last. QueryShopPrice only looks at the charge and can be
 * repeated freely, but ModifyShopPrice spends one per call, so it belongs to an actual purchase.
 */
#pragma once

#include "effects/relics/charge_relic.h"

namespace lanternfall {

// The first purchases of every map are free.
class Relic_11014 final : public PerMapChargeRelic, public IModifyShopPrice {
 public:
  int RelicId() const override { return 11014; }

  int QueryShopPrice(int price) const override { return HasCharge() ? 0 : price; }
  int ModifyShopPrice(int price) override { return TrySpendCharge() ? 0 : price; }

 private:
  static constexpr int BaseFreePurchaseCount = 1;
  static constexpr int UpgradedFreePurchaseCount = 2;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedFreePurchaseCount : BaseFreePurchaseCount; }
};

}  // namespace lanternfall
