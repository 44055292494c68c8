/*
 * Multiplies the draw weight of relics of Epic quality or higher by 3, or by 4 once upgraded, so a
 * weight of 10 becomes 30 or 40.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Reward draws favour the finest relics.
class Relic_11015 final : public RelicBase, public IModifySpoilItemWeight {
 public:
  int RelicId() const override { return 11015; }

  int ModifySpoilItemWeight(int itemId, int weight, ItemType itemType) override {
    // The type is tested first, so quality is looked up only for relics.
    if (itemType != ItemType::Relic || TBHelper::GetItemQuality(itemId) < HighQualityThreshold) return weight;
    // Fires for each weight raised, before anything is drawn.
    BroadcastTriggered();
    return weight * (IsUpgraded() ? UpgradedWeightMultiplier : BaseWeightMultiplier);
  }

 private:
  static constexpr int HighQualityThreshold = static_cast<int>(ItemQuality::Epic);
  static constexpr int BaseWeightMultiplier = 3;
  static constexpr int UpgradedWeightMultiplier = 4;
};

}  // namespace lanternfall
