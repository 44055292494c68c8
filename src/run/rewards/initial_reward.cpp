/*
 * Builds the choice of rewards offered at the start of a run. Experience level 8 and above reads a
 * richer set of tables for the coins, the relic and the item count. The draws come from the
 * caller's stream in a fixed order: relic, consumable, count.
 */
#include "run/rewards/initial_reward.h"

#include "data/tables/tb_helper.h"

namespace lanternfall {

std::vector<InitialRewardOption> GenerateInitialRewardOptions(int experienceLevel, RandomStream& random) {
  constexpr int RicherRewardLevel = 8;
  const bool isRicher = experienceLevel >= RicherRewardLevel;
  const int coins = isRicher ? TBHelper::GetInitialGoldOnLevel8() : TBHelper::GetInitialGold();
  const IntMap& relics = isRicher ? TBHelper::GetInitialRelicRewardOnLevel8() : TBHelper::GetInitialRelicReward();
  const IntMap& counts = isRicher ? TBHelper::GetInitialItemCountOnLevel8() : TBHelper::GetInitialItemCount();

  const int relicId = random.WeightedRandomSelect(relics);
  std::vector<InitialRewardOption> options{{InitialRewardType::Gold, TBHelper::GetCoinItemId(), coins},
                                           {InitialRewardType::Relic, relicId, 1}};

  std::vector<ItemWeight> consumables = TBHelper::GetItemsByType(ItemType::Consumable);
  // Filtered before the draw, so a locked item cannot be picked.
  std::erase_if(consumables, [&](const ItemWeight& item) {
    return !TBHelper::IsItemUnlockedByExperience(item.ItemId, experienceLevel);
  });
  // With nothing unlocked the list ends at two options, and the stream makes no further draws.
  if (consumables.empty()) return options;
  const int itemId = random.RandomSelect(consumables).ItemId;
  const int count = random.WeightedRandomSelect(counts);
  options.push_back({InitialRewardType::Consumable, itemId, count});
  return options;
}

std::string_view InitialRewardTypeName(InitialRewardType type) {
  switch (type) {
    case InitialRewardType::Gold:
      return "Gold";
    case InitialRewardType::Relic:
      return "Relic";
    case InitialRewardType::Consumable:
      return "Consumable";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets compilers warn when
  // a new type has no name here.
  return {};
}

}  // namespace lanternfall
