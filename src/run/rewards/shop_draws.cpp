/*
 * Draws goods for the shop from a reward pool, by quality first and then by item weight. A full
 * restock fills many slots, while a replacement looks for a single relic.
 */
#include "run/rewards/shop_draws.h"

namespace lanternfall {

std::vector<SpoilEntry> DrawShopGoods(ItemType type, const IntMap& qualityWeights, int count, RewardPool pool,
                                      RandomStream& random) {
  if (count <= 0 || qualityWeights.empty()) return {};
  std::vector<SpoilEntry> goods;
  const auto stockOneOf = [&](const std::vector<ItemWeight>& candidates) {
    const auto good = DrawWeightedItem(candidates, random);
    if (!good) return false;
    goods.push_back(*good);
    // The pool is this call's own copy, so the exclusion prevents repeats here without touching
    // the caller's pool.
    pool.ExcludedIds.insert(good->ItemId);
    return true;
  };

  const std::vector<int> qualities = random.WeightedRandomSelect(qualityWeights, count, true);
  // A quality with no candidates leaves its slot open for now. If one of four slots stays open,
  // the loop below draws the fourth good from any quality.
  for (const int quality : qualities) stockOneOf(pool.ShopCandidates(type, quality));
  while (CountOf(goods) < count) {
    // An empty pool cannot fill up again during the call, so trying further would loop forever.
    if (!stockOneOf(pool.ShopCandidates(type))) break;
  }
  return goods;
}

std::optional<SpoilEntry> TryCreateReplacementShopRelic(const IntMap& qualityWeights, const RewardPool& pool,
                                                        RandomStream& random) {
  const std::vector<int> qualities = random.WeightedRandomSelect(qualityWeights, CountOf(qualityWeights), true);
  // Takes the first drawn quality that still has a relic, and falls back on any quality after the
  // loop.
  for (const int quality : qualities) {
    if (const auto relic = DrawWeightedItem(pool.ShopCandidates(ItemType::Relic, quality), random)) return relic;
  }
  const std::vector<SpoilEntry> anyRelic = DrawShopGoods(ItemType::Relic, qualityWeights, 1, pool, random);
  if (anyRelic.empty()) return std::nullopt;
  return anyRelic.front();
}

}  // namespace lanternfall
