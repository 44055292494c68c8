/*
 * Offers a light restore that callers can ask about and preview for free, and that spends the
 * map's single charge only when it is consumed.
 */
#pragma once

#include "effects/relics/charge_relic.h"

namespace lanternfall {

// Once per map, the bar can restore light.
class Relic_11033 final : public PerMapChargeRelic, public ICanRestoreBarLight {
 public:
  int RelicId() const override { return 11033; }

  bool CanRestoreBarLight() const override { return HasCharge(); }
  int QueryBarLightRestoreValue() const override { return IsUpgraded() ? UpgradedRestoreValue : BaseRestoreValue; }
  // With the charge gone this yields 0, so a second call on the same map restores nothing.
  int ConsumeBarLightRestore() override { return TrySpendCharge() ? QueryBarLightRestoreValue() : 0; }

 private:
  static constexpr int BaseRestoreValue = 15;
  static constexpr int UpgradedRestoreValue = 25;
  static constexpr int RestoreCountPerMap = 1;

  int MaxCharges() const override { return RestoreCountPerMap; }
};

}  // namespace lanternfall
