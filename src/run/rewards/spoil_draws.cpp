/*
 * Draws random spoils, doubles a list of them and looks after the ids of their lines. A random
 * reward takes two steps: a table row gives the type, then the pool gives an item of that type.
 * Doubling multiplies ordinary items but adds a different relic for each relic, and the list's
 * hash serves to seed that draw.
 */
#include "run/rewards/spoil_draws.h"

#include <algorithm>
#include <cstdint>

#include "run/level_seed.h"

namespace lanternfall {
namespace {

// The relics weigh whole types. The rows of a type share its new weight in their old proportions.
std::vector<int> RewardRowWeights(const std::vector<WeightedItem>& rewardInfo, const RewardPool& pool) {
  // Example: two rows of one type weigh 30 and 10, so the base total is 40. If the relics raise it
  // to 60, the rows get 45 and 15.
  IntMap baseTotals;
  for (const WeightedItem& row : rewardInfo) baseTotals[row.Target] += row.Value;
  IntMap totals = baseTotals;
  pool.ModifySpoilTypeWeights(totals);

  std::vector<int> weights;
  for (const WeightedItem& row : rewardInfo) {
    const int baseTotal = baseTotals.At(row.Target);
    // The product is taken in 64 bits because two int weights can overflow 32. A base total of 0
    // gives 0 and avoids the division, and the next line turns negative shares into 0.
    const int64_t share = baseTotal > 0 ? int64_t{totals.GetOr(row.Target)} * row.Value / baseTotal : 0;
    weights.push_back(std::max(static_cast<int>(share), 0));
  }
  return weights;
}

std::optional<SpoilEntry> TryCreateDoubleSpoilsReplacementRelic(const SpoilEntry& source, const RewardPool& pool,
                                                                RandomStream& random) {
  auto relic = DrawWeightedItem(pool.SpoilCandidates(ItemType::Relic), random);
  // The new relic is upgraded only if the source was and the relic drawn has an upgrade.
  if (relic) relic->IsRelicUpgraded = source.IsRelicUpgraded && TBHelper::IsItemUpgrade(relic->ItemId);
  return relic;
}

}  // namespace

std::vector<SpoilEntry> DrawRandomRewards(const std::vector<WeightedItem>& rewardInfo, int count, RewardPool pool,
                                          RandomStream& random) {
  if (count <= 0 || rewardInfo.empty()) return {};
  const auto rows = random.WeightedRandomSelect(rewardInfo, RewardRowWeights(rewardInfo, pool), count, false);

  std::vector<SpoilEntry> rewards;
  for (const WeightedItem& row : rows) {
    const auto type = static_cast<ItemType>(row.Target);
    // An empty row uses up one of the drawn rows without giving anything, so fewer than count
    // rewards may come back.
    if (type == ItemType::Empty) continue;
    const auto reward = DrawWeightedItem(pool.SpoilCandidates(type), random);
    if (!reward) continue;
    rewards.push_back(*reward);
    // Only relics are excluded once drawn; other items may turn up again on a line of their own.
    if (type == ItemType::Relic) pool.ExcludedIds.insert(reward->ItemId);
  }
  return rewards;
}

void DoubleSpoils(std::vector<SpoilEntry>& spoils, RewardPool pool, RandomStream& random) {
  pool.Exclude(spoils);
  // New relics are gathered apart, since appending to the list during the loop could invalidate
  // its iterators and would double the additions too.
  std::vector<SpoilEntry> extraRelics;
  for (SpoilEntry& entry : spoils) {
    if (!IsRelicItem(entry.ItemId)) {
      entry.Count *= 2;
    } else if (const auto relic = TryCreateDoubleSpoilsReplacementRelic(entry, pool, random)) {
      pool.ExcludedIds.insert(relic->ItemId);
      extraRelics.push_back(*relic);
    }
  }
  spoils.insert(spoils.end(), extraRelics.begin(), extraRelics.end());
  // Renumbers the whole list from 1, so ids read before the doubling no longer count.
  AssignSpoilEntryIds(spoils);
}

int GetSpoilsHash(const std::vector<SpoilEntry>& spoils) {
  int hash = BuildSeed({});
  for (const SpoilEntry& entry : spoils) {
    // Ids, counts and order all enter the hash, so claiming a line or changing a count gives
    // another seed.
    hash = ExtendSeed(hash, {entry.EntryId, entry.ItemId, entry.Count, entry.IsRelicUpgraded ? 1 : 0});
  }
  return hash;
}

void AssignSpoilEntryIds(std::vector<SpoilEntry>& spoils) {
  int entryId = 0;
  for (SpoilEntry& entry : spoils) entry.EntryId = ++entryId;
}

void NormalizeSpoilEntryIds(std::vector<SpoilEntry>& spoils) {
  std::set<int> seen;
  // Insertion fails for an id already seen, which exposes duplicates. Ids 1, 3, 4 stay as they
  // are, while 1, 1, 2 become 1, 2, 3.
  const auto isSound = [&](const SpoilEntry& entry) { return entry.EntryId > 0 && seen.insert(entry.EntryId).second; };
  if (!std::ranges::all_of(spoils, isSound)) AssignSpoilEntryIds(spoils);
}

}  // namespace lanternfall
