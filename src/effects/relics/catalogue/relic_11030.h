/*
 * Tracks one flag across a battle, cleared when the map is created and set by a manual flag, then
 * reads it when the spoils are modified to decide whether their coins grow.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/spoil_coins.h"

namespace lanternfall {

// A battle won without touching a flag pays extra coins.
class Relic_11030 final : public RelicBase, public IOnMapCreated, public IOnManualFlagUsed, public IModifySpoils {
 public:
  int RelicId() const override { return 11030; }

  void OnMapCreated() override { _usedManualFlag = false; }
  void OnManualFlagUsed() override { _usedManualFlag = true; }

  void ModifySpoils(std::vector<SpoilEntry>& spoils) override {
    const int total = SpoilCoins::Total(spoils);
    if (_usedManualFlag || total <= 0) return;
    BroadcastTriggered();
    const float multiplier = IsUpgraded() ? UpgradedCoinMultiplier : BaseCoinMultiplier;
    // The bonus comes from the total taken before anything is added: 30 coins give 22.5, floored
    // to 22 extra, or 30 extra once upgraded.
    SpoilCoins::AddToFirst(spoils, FloorToInt(multiplier * static_cast<float>(total)));
  }

 private:
  static constexpr float BaseCoinMultiplier = 0.75f;
  static constexpr float UpgradedCoinMultiplier = 1.0f;

  bool _usedManualFlag = false;
};

}  // namespace lanternfall
