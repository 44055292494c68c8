/*
 * Walks the spoils and gives each upgradable relic its own roll to be marked as upgraded, then
 * pulses at most once for the whole list.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "framework/random/seeded_random.h"

namespace lanternfall {

// Relics among the spoils may come upgraded.
class Relic_11045 final : public RelicBase, public IModifySpoilRelicUpgrades {
 public:
  int RelicId() const override { return 11045; }

  void ModifySpoilRelicUpgrades(std::vector<SpoilEntry>& spoils, SeededRandom& random) override {
    bool upgradedAny = false;
    for (SpoilEntry& entry : spoils) {
      if (TBHelper::GetItemType(entry.ItemId) != ItemType::Relic || !TBHelper::IsItemUpgrade(entry.ItemId)) continue;
      // Rolls below 10 pass, or below 15 once upgraded. Entries skipped above draw no number from
      // the seeded generator.
      if (random.RandomInt(0, 99) >= (IsUpgraded() ? UpgradedUpgradeChance : BaseUpgradeChance)) continue;
      entry.IsRelicUpgraded = true;
      upgradedAny = true;
    }
    if (upgradedAny) BroadcastTriggered();
  }

 private:
  static constexpr int BaseUpgradeChance = 10;
  static constexpr int UpgradedUpgradeChance = 15;
};

}  // namespace lanternfall
