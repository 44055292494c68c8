#pragma once

#include "effects/relics/charge_relic.h"

namespace lanternfall {

// A few times per battle, a chain of explosions does only 1 damage.
class Relic_11007 final : public ChargeRelic, public IModifyBombDamage, public IOnMapCreated {
 public:
  static constexpr int Id = 11007;

  int RelicId() const override { return Id; }
  int RemainingReduceCount() const { return Count(); }

  void OnMapCreated() override { Refill(); }
  int ModifyBombDamage(int damage) override { return damage > 1 && TrySpendCharge() ? 1 : damage; }

 private:
  static constexpr int BaseReduceCount = 3;
  static constexpr int UpgradedReduceCount = 6;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedReduceCount : BaseReduceCount; }
};

}  // namespace lanternfall
