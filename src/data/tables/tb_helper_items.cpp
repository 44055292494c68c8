// Which items a shop or a battle may offer.

#include "data/tables/table_indexes.h"
#include "data/tables/tb_helper.h"
#include "data/tables/tb_manager.h"

namespace lanternfall {
namespace {

// Takes the list by value, so the shared index it was copied from stays whole. An item stays only
// if both the source and the floor allow it, and the rest keep their order and weights.
std::vector<ItemWeight> KeepOffered(std::vector<ItemWeight> items, ItemType type, RewardItemSource source, int mapFloor,
                                    bool ignoreMaxMapFloor) {
  std::erase_if(items, [&](const ItemWeight& item) {
    return !TBHelper::IsItemAllowedForRewardSource(item.ItemId, source) ||
           !TBHelper::IsItemMapFloorLimited(type, item.ItemId, mapFloor, ignoreMaxMapFloor);
  });
  return items;
}

// Drops the items whose unlock level is above the given one. The overloads with an experience
// level run it on the result of those without.
std::vector<ItemWeight> KeepUnlocked(std::vector<ItemWeight> items, int experienceLevel) {
  std::erase_if(items, [&](const ItemWeight& item) {
    return !TBHelper::IsItemUnlockedByExperience(item.ItemId, experienceLevel);
  });
  return items;
}

}  // namespace

const std::vector<int>& TBHelper::GetItemIds() { return TBManager::Indexes().ItemIds; }

// Only the normal and shop sub types can be sold. Spoil and curse items give false, as does any
// sub type not listed.
bool TBHelper::IsItemSaleable(int itemId) {
  using enum ItemSubType;
  const ItemSubType subType = GetItemSubType(itemId);
  return subType == NormalRelic || subType == ShopRelic || subType == NormalConsumable || subType == ShopConsumable;
}

bool TBHelper::IsCurseRelic(int itemId) { return GetItemSubType(itemId) == ItemSubType::CurseRelic; }

bool TBHelper::IsItemAllowedForRewardSource(int itemId, RewardItemSource source) {
  using enum ItemSubType;
  const ItemSubType subType = GetItemSubType(itemId);
  const bool isShop = source == RewardItemSource::Shop;
  // Only the shop and the spoils restrict their items. From any other source even a curse relic
  // passes.
  if (!isShop && source != RewardItemSource::Spoils) return true;

  switch (GetItemType(itemId)) {
    case ItemType::Relic:
      // Past the check above, a source that is not the shop is the spoils. A ShopRelic so passes
      // for the shop and fails for the spoils, and a CurseRelic fails for both.
      return subType == NormalRelic || subType == (isShop ? ShopRelic : SpoilRelic);
    case ItemType::Consumable:
      return subType == NormalConsumable || subType == (isShop ? ShopConsumable : SpoilConsumable);
    default:
      // Types other than relics and consumables are not divided by source.
      return true;
  }
}

bool TBHelper::IsItemUnlockedByExperience(int itemId, int experienceLevel) {
  // The unlock level itself counts: an item of level 5 is open at 5 and closed at 4.
  return experienceLevel >= GetItemUnlockLevel(itemId);
}

bool TBHelper::IsItemInMapFloorRange(int itemId, int mapFloor) {
  const IntRange floors = GetItemMapFloorRange(itemId);
  // Both ends count, so a range of 2 to 4 holds floors 2, 3 and 4.
  return mapFloor >= floors.Min && mapFloor <= floors.Max;
}

// True means that the item may appear on this floor. With a range of 2 to 4, floor 5 fails unless
// ignoreMaxMapFloor is set, and floor 1 fails either way.
bool TBHelper::IsItemMapFloorLimited(ItemType type, int itemId, int mapFloor, bool ignoreMaxMapFloor) {
  // Other types pass before their floor range is even looked up.
  if (type != ItemType::Relic && type != ItemType::Consumable) return true;
  return ignoreMaxMapFloor ? mapFloor >= GetItemMapFloorRange(itemId).Min : IsItemInMapFloorRange(itemId, mapFloor);
}

// The reference must not be kept across TBManager::Load, which destroys the indexes and builds new
// ones.
const std::vector<ItemWeight>& TBHelper::GetItemsByType(ItemType type) {
  return TBManager::Indexes().ItemsByType.Of(type);
}

const std::vector<ItemWeight>& TBHelper::GetItemsByTypeAndQuality(ItemType type, int quality) {
  return TBManager::Indexes().ItemsByTypeAndQuality.Of({type, quality});
}

std::vector<ItemWeight> TBHelper::GetItemsByTypeForReward(ItemType type, RewardItemSource source, int mapFloor,
                                                          bool ignoreMaxMapFloor) {
  // The type is passed on as well, because the floor test applies to some types only.
  return KeepOffered(GetItemsByType(type), type, source, mapFloor, ignoreMaxMapFloor);
}

std::vector<ItemWeight> TBHelper::GetItemsByTypeForReward(ItemType type, RewardItemSource source, int mapFloor,
                                                          int experienceLevel, bool ignoreMaxMapFloor) {
  // The fourth argument is a bool, so this picks the overload without an experience level and does
  // not call itself.
  return KeepUnlocked(GetItemsByTypeForReward(type, source, mapFloor, ignoreMaxMapFloor), experienceLevel);
}

std::vector<ItemWeight> TBHelper::GetItemsByTypeAndQualityForReward(ItemType type, int quality, RewardItemSource source,
                                                                    int mapFloor, bool ignoreMaxMapFloor) {
  return KeepOffered(GetItemsByTypeAndQuality(type, quality), type, source, mapFloor, ignoreMaxMapFloor);
}

std::vector<ItemWeight> TBHelper::GetItemsByTypeAndQualityForReward(ItemType type, int quality, RewardItemSource source,
                                                                    int mapFloor, int experienceLevel,
                                                                    bool ignoreMaxMapFloor) {
  // As with the lists by type, the bool in last place selects the overload without an experience
  // level, whose result is then narrowed.
  return KeepUnlocked(GetItemsByTypeAndQualityForReward(type, quality, source, mapFloor, ignoreMaxMapFloor),
                      experienceLevel);
}

}  // namespace lanternfall
