#pragma once

#include <vector>

#include "data/save/run_records.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class SeededRandom;

// Sums the sufferings and purifications of an endless run. Outside one, every modifier gives back its input.
class EndlessSufferingManager final : public SingletonManager<EndlessSufferingManager> {
 public:
  void ResetRuntimeState();
  void RefreshRuntimeFromSaveData();
  bool SelectSuffering(int sufferingId, bool isPurified);

  int ModifyMineCount(int mineCount) const;
  int ModifyMapScale(int scale) const;
  int ModifyMoveLightCost(int cost) const;
  int ModifyCoinCount(int coin) const;
  void ModifySpoilCoins(std::vector<SpoilEntry>& spoils) const;
  int ModifyShopRelicPrice(int price) const;
  int ModifyShopItemPrice(int price) const;
  int ModifyBuffCount(int count) const;
  int ModifyRelicUpgradeCost(int cost) const;
  float ModifyRelicUpgradeCostMultiplier(float multiplier) const;
  int ModifyEliteNodeCount(int count) const;
  int ModifyShopItemCount(int count) const;
  int ModifyShopRelicCount(int count) const;
  int ModifyBarRestCost(int cost) const;
  IntMap ModifyCurseDifficultyWeights(IntMap weights) const;
  // Draws only while there is a chance.
  bool ShouldUpgradeCurse(SeededRandom& random) const;
};

}  // namespace lanternfall
