#pragma once

#include "effects/relics/charge_relic.h"

namespace lanternfall {

// Doubles the first gains of blue health on every map.
class Relic_11023 final : public PerMapChargeRelic, public IModifyBlueHpGain {
 public:
  int RelicId() const override { return 11023; }

  int ModifyBlueHpGain(int amount) override { return amount > 0 && TrySpendCharge() ? amount * 2 : amount; }

 private:
  static constexpr int BaseDoubleGainCount = 1;
  static constexpr int UpgradedDoubleGainCount = 2;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedDoubleGainCount : BaseDoubleGainCount; }
};

}  // namespace lanternfall
