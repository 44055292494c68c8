#pragma once

namespace lanternfall {

enum class ItemType {
  Currency = 1,
  Relic = 2,
  Consumable = 3,
  Empty = 99,  // a reward draw that gives nothing
};

// Where an item may be offered: normal ones in shops and spoils, shop and spoil ones only there,
// event and curse ones in neither.
enum class ItemSubType {
  None = 0,
  NormalRelic = 10,
  EventRelic = 11,
  CurseRelic = 12,
  ShopRelic = 13,
  SpoilRelic = 14,
  NormalConsumable = 20,
  EventConsumable = 21,
  CurseConsumable = 22,
  ShopConsumable = 23,
  SpoilConsumable = 24,
};

enum class ItemQuality {
  Common = 1,
  Uncommon = 2,
  Rare = 3,
  Epic = 4,
  Legendary = 5,
  Curse = 6,
};

enum class RewardItemSource {
  Spoils = 1,
  Shop = 2,
};

}  // namespace lanternfall
