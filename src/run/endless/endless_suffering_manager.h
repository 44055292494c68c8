#pragma once

#include <string>
#include <vector>

#include "data/display/common_setting.h"
#include "data/save/run_records.h"
#include "data/tables/endless_rows.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class SeededRandom;

// The sum over all sufferings, or all purifications, of one type.
struct EndlessSufferingAggregate {
  float Param1 = 0;
  float Param2 = 0;
  int StackCount = 0;

  void Add(float param1, float param2, int stackCount);
};

// One line of the summary of what the run's sufferings come to.
struct EndlessSufferingInfoEntry {
  EndlessSufferingInfoType Type = EndlessSufferingInfoType::MineCountFlat;
  float Value = 0;
  bool IsBeneficial = false;
  std::string Text;
};

// Sums the sufferings and purifications of an endless run. Outside one, every modifier gives back its input.
class EndlessSufferingManager final : public SingletonManager<EndlessSufferingManager> {
 public:
  static constexpr int AdvancedCurseTier = 3;

  static bool IsActive();
  void ResetRuntimeState();
  void RefreshRuntimeFromSaveData();
  // False, with nothing changed, when the marks do not cover a purification.
  bool SelectSuffering(int sufferingId, bool isPurified);

  const EndlessSufferingAggregate* TryGetSufferingAggregate(SufferingType type) const {
    return _sufferingAggregates.Find(type);
  }
  const EndlessSufferingAggregate* TryGetPurifyAggregate(PurifyType type) const { return _purifyAggregates.Find(type); }
  float GetSufferingParam1(SufferingType type) const { return _sufferingAggregates.GetOr(type).Param1; }
  float GetSufferingParam2(SufferingType type) const { return _sufferingAggregates.GetOr(type).Param2; }
  float GetPurifyParam1(PurifyType type) const { return _purifyAggregates.GetOr(type).Param1; }
  float GetPurifyParam2(PurifyType type) const { return _purifyAggregates.GetOr(type).Param2; }
  // The benefits first.
  std::vector<EndlessSufferingInfoEntry> GetCurrentSufferingInfoEntries() const;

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

 private:
  using Stat = EndlessSufferingInfoType;

  void AddToAggregates(SufferingRuntimeState& state);
  // What the sufferings and the purifications together do to one figure of the run.
  float NetValue(Stat stat) const;
  int AddNet(int value, Stat stat, int lowest = 0) const;
  int ScaleByNet(int value, Stat stat) const;

  OrderedMap<SufferingType, EndlessSufferingAggregate> _sufferingAggregates;
  OrderedMap<PurifyType, EndlessSufferingAggregate> _purifyAggregates;
};

}  // namespace lanternfall
