#pragma once

#include <optional>
#include <vector>

#include "run/rewards/reward_pool.h"

namespace lanternfall {

// Draws a quality for each slot, then a good of that quality. Slots whose quality has run out take any quality.
// No good comes twice, so the list is short when the pool is.
std::vector<SpoilEntry> DrawShopGoods(ItemType type, const IntMap& qualityWeights, int count, RewardPool pool,
                                      RandomStream& random);

std::optional<SpoilEntry> TryCreateReplacementShopRelic(const IntMap& qualityWeights, const RewardPool& pool,
                                                        RandomStream& random);

}  // namespace lanternfall
