#pragma once

#include <vector>

#include "run/rewards/reward_pool.h"

namespace lanternfall {

// Picks `count` different rows, then one item of each row's type. No relic comes twice.
std::vector<SpoilEntry> DrawRandomRewards(const std::vector<WeightedItem>& rewardInfo, int count, RewardPool pool,
                                          RandomStream& random);

// Doubles every count. A relic cannot be held twice, so each brings another one instead.
void DoubleSpoils(std::vector<SpoilEntry>& spoils, RewardPool pool, RandomStream& random);

int GetSpoilsHash(const std::vector<SpoilEntry>& spoils);
void AssignSpoilEntryIds(std::vector<SpoilEntry>& spoils);
// Renumbers the list only if an id is missing or repeats.
void NormalizeSpoilEntryIds(std::vector<SpoilEntry>& spoils);

}  // namespace lanternfall
