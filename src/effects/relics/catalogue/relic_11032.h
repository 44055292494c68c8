#pragma once

#include <algorithm>

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Moves every light cost towards 0, also one that another relic has turned into a gain.
class Relic_11032 final : public RelicBase, public IModifyMapLightCost {
 public:
  int RelicId() const override { return 11032; }

  int ModifyMapLightCost(int cost) override {
    if (cost == 0) return 0;
    BroadcastTriggered();
    const int reduction = IsUpgraded() ? UpgradedLightCostReduction : BaseLightCostReduction;
    return cost - std::clamp(cost, -reduction, reduction);
  }

 private:
  static constexpr int BaseLightCostReduction = 1;
  static constexpr int UpgradedLightCostReduction = 2;
};

}  // namespace lanternfall
