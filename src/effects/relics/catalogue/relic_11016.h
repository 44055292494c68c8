/*
 * Scales the consumable entry in a map of type weights, in place, by 1.4 or, once upgraded, 1.8.
 * The result is rounded down, so a weight of 1 stays 1.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Reward draws favour consumables.
class Relic_11016 final : public RelicBase, public IModifySpoilTypeWeights {
 public:
  int RelicId() const override { return 11016; }

  void ModifySpoilTypeWeights(IntMap& typeWeights) override {
    int* weight = typeWeights.Find(static_cast<int>(ItemType::Consumable));
    // Without a consumable entry nothing is scaled, and none is created.
    if (!weight) return;
    *weight =
        FloorToInt((IsUpgraded() ? UpgradedWeightMultiplier : BaseWeightMultiplier) * static_cast<float>(*weight));
    BroadcastTriggered();
  }

 private:
  static constexpr float BaseWeightMultiplier = 1.4f;
  static constexpr float UpgradedWeightMultiplier = 1.8f;
};

}  // namespace lanternfall
