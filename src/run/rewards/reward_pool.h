#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "data/save/run_records.h"
#include "data/tables/tb_helper.h"
#include "framework/random/random_stream.h"

namespace lanternfall {

// The items that a run may be offered at this moment. Draws take it by value and exclude what they hand out.
struct RewardPool {
  int ItemMapFloor = 1;
  int ExperienceLevel = 0;
  bool IgnoresMaxMapFloor = false;
  std::set<int> ExcludedIds;
  // The relics' say in spoils and chests. Type weights are keyed by ItemType.
  std::function<void(IntMap& typeWeights)> ModifySpoilTypeWeights = [](IntMap&) {};
  std::function<int(ItemWeight item, ItemType type)> ModifySpoilItemWeight = [](ItemWeight item, ItemType) {
    return item.Weight;
  };

  void Exclude(const std::vector<SpoilEntry>& entries);
  std::vector<ItemWeight> SpoilCandidates(ItemType type) const;
  std::vector<ItemWeight> ShopCandidates(ItemType type) const;
  std::vector<ItemWeight> ShopCandidates(ItemType type, int quality) const;
};

// One draw by weight, as a line of one piece. No candidates give nothing and take no draw.
std::optional<SpoilEntry> DrawWeightedItem(const std::vector<ItemWeight>& candidates, RandomStream& random);

bool IsRelicItem(int itemId);

}  // namespace lanternfall
