/*
 * Lists the items a run may be offered and draws one of them by weight. The table helper filters
 * by source, map floor and experience, and the pool then takes out its excluded ids. Spoil
 * candidates also have their weights adjusted through the pool's callback, while shop candidates
 * keep those from the tables.
 */
#include "run/rewards/reward_pool.h"

namespace lanternfall {
namespace {

std::vector<ItemWeight> WithoutIds(std::vector<ItemWeight> items, const std::set<int>& ids) {
  std::erase_if(items, [&](const ItemWeight& item) { return ids.contains(item.ItemId); });
  return items;
}

}  // namespace

void RewardPool::Exclude(const std::vector<SpoilEntry>& entries) {
  // The ids form a set, so excluding an entry twice does no harm.
  for (const SpoilEntry& entry : entries) ExcludedIds.insert(entry.ItemId);
}

std::vector<ItemWeight> RewardPool::SpoilCandidates(ItemType type) const {
  std::vector<ItemWeight> candidates =
      WithoutIds(TBHelper::GetItemsByTypeForReward(type, RewardItemSource::Spoils, ItemMapFloor, ExperienceLevel,
                                                   IgnoresMaxMapFloor),
                 ExcludedIds);
  // Runs after the exclusions, so the callback is asked only about items that can still be drawn.
  for (ItemWeight& item : candidates) item.Weight = ModifySpoilItemWeight(item, type);
  return candidates;
}

std::vector<ItemWeight> RewardPool::ShopCandidates(ItemType type) const {
  return WithoutIds(TBHelper::GetItemsByTypeForReward(type, RewardItemSource::Shop, ItemMapFloor, ExperienceLevel,
                                                      IgnoresMaxMapFloor),
                    ExcludedIds);
}

std::vector<ItemWeight> RewardPool::ShopCandidates(ItemType type, int quality) const {
  return WithoutIds(TBHelper::GetItemsByTypeAndQualityForReward(type, quality, RewardItemSource::Shop, ItemMapFloor,
                                                                ExperienceLevel, IgnoresMaxMapFloor),
                    ExcludedIds);
}

std::optional<SpoilEntry> DrawWeightedItem(const std::vector<ItemWeight>& candidates, RandomStream& random) {
  if (candidates.empty()) return std::nullopt;
  std::vector<int> weights;
  weights.reserve(candidates.size());
  // The weights are built in the order of the candidates, because the draw pairs the two lists by
  // position.
  for (const ItemWeight& item : candidates) weights.push_back(item.Weight);
  return SpoilEntry{.ItemId = random.WeightedRandomSelect(candidates, weights).ItemId, .Count = 1};
}

bool IsRelicItem(int itemId) { return TBHelper::GetItemType(itemId) == ItemType::Relic; }

}  // namespace lanternfall
