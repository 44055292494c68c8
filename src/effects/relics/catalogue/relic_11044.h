#pragma once

#include "effects/relics/charge_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// Turns the first light costs of every map into gains, unless the light is full.
class Relic_11044 final : public PerMapChargeRelic, public IModifyMapLightCost {
 public:
  int RelicId() const override { return 11044; }

  int ModifyMapLightCost(int cost) override {
    const LevelManager& run = LevelManager::Instance();
    if (cost <= 0 || run.CurrentMapLightValue() >= run.CurrentMapMaxLightValue()) return cost;
    return TrySpendCharge() ? -cost : cost;
  }

 private:
  static constexpr int BaseConvertCount = 1;
  static constexpr int UpgradedConvertCount = 3;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedConvertCount : BaseConvertCount; }
};

}  // namespace lanternfall
