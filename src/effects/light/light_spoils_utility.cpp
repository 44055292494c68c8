/*
 * Edits a spoils list in place: it scales currency, removes entries by type, or appends one
 * weighted pick. To add, it gathers candidates for the current run, drops the relics that may not
 * be gained, and hands the rest to PickWeightedItem, where the held relics adjust the weights
 * before the draw.
 */
#include "effects/light/light_spoils_utility.h"

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "framework/random/seeded_random.h"
#include "run/level_manager.h"

namespace lanternfall {

namespace {

bool IsOfType(const SpoilEntry& entry, ItemType itemType) { return TBHelper::GetItemType(entry.ItemId) == itemType; }

std::vector<ItemWeight> SpoilCandidates(ItemType itemType, int mapFloor) {
  const LevelManager& run = LevelManager::Instance();
  // In endless mode the run's own item floor replaces the mapFloor that the caller passed.
  const int floor = run.IsEndlessMode() ? run.CurrentItemMapFloor() : mapFloor;
  return TBHelper::GetItemsByTypeForReward(itemType, RewardItemSource::Spoils, floor, run.CurrentExperienceLevel(),
                                           run.IsEndlessMode());
}

bool TryAddOneOf(std::vector<SpoilEntry>& spoils, const std::vector<ItemWeight>& candidates, ItemType itemType,
                 SeededRandom& random) {
  // This false is what lets LightLevel_80_100 fall back from a relic to a consumable.
  if (candidates.empty()) return false;
  spoils.push_back({.ItemId = LightSpoilsUtility::PickWeightedItem(candidates, itemType, random), .Count = 1});
  return true;
}

}  // namespace

void LightSpoilsUtility::ScaleCurrency(std::vector<SpoilEntry>& spoils, float multiplier) {
  for (SpoilEntry& entry : spoils) {
    if (!IsOfType(entry, ItemType::Currency)) continue;
    // A count of 3 at 0.5 gives 1.5 and becomes 1, while a count of 1 becomes 0.
    entry.Count = std::max(0, FloorToInt(static_cast<float>(entry.Count) * multiplier));
  }
}

bool LightSpoilsUtility::TryRemoveOneByType(std::vector<SpoilEntry>& spoils, ItemType itemType, float chance,
                                            SeededRandom& random) {
  // Holds positions in spoils, not item ids, so two entries with the same id are two separate
  // choices.
  std::vector<int> indexes;
  for (int i = 0; i < CountOf(spoils); ++i) {
    if (IsOfType(spoils[i], itemType)) indexes.push_back(i);
  }
  if (indexes.empty()) return false;
  // The roll is made only once a match exists, so a chance of 0.3 removes an entry on rolls below
  // 0.3.
  if (random.RandomFloat(0, 1) >= chance) return false;
  spoils.erase(spoils.begin() + random.RandomSelect(indexes));
  return true;
}

void LightSpoilsUtility::RemoveAllExceptCurrency(std::vector<SpoilEntry>& spoils) {
  std::erase_if(spoils, [](const SpoilEntry& entry) { return !IsOfType(entry, ItemType::Currency); });
}

bool LightSpoilsUtility::TryAddRandomRelic(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) {
  std::vector<ItemWeight> candidates = SpoilCandidates(ItemType::Relic, mapFloor);
  // Filtering comes before the draw, so a pick can't land on an unusable relic and the method
  // fails only when none qualifies.
  std::erase_if(candidates, [&](const ItemWeight& candidate) {
    const bool isAmongSpoils = std::ranges::find(spoils, candidate.ItemId, &SpoilEntry::ItemId) != spoils.end();
    return isAmongSpoils || !LevelManager::Instance().CanGainRelic(candidate.ItemId);
  });
  return TryAddOneOf(spoils, candidates, ItemType::Relic, random);
}

bool LightSpoilsUtility::TryAddRandomConsumable(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) {
  return TryAddOneOf(spoils, SpoilCandidates(ItemType::Consumable, mapFloor), ItemType::Consumable, random);
}

int LightSpoilsUtility::PickWeightedItem(const std::vector<ItemWeight>& candidates, ItemType itemType,
                                         SeededRandom& random) {
  IntMap weights;
  for (const auto& [itemId, weight] : candidates) {
    // The map takes the adjusted weight, so the relics influence the odds here and not the item
    // once it is drawn.
    weights[itemId] = RelicManager::Instance().TriggerModifySpoilItemWeight(itemId, weight, itemType);
  }
  return random.WeightedRandomSelect(weights);
}

}  // namespace lanternfall
