#pragma once

#include <string>
#include <vector>

#include "data/fields.h"
#include "data/tables/table.h"

namespace lanternfall {

// One field a line.
// clang-format off

// A counted resource, a relic or a consumable: they share one id space.
struct TB_Item {
  LF_FIELDS(
      (int, ID),
      (std::string, Name),
      (std::string, Desc),
      (int, Type),  // an ItemType
      (int, SubType),  // an ItemSubType
      (int, Quality),  // an ItemQuality
      (int, Icon),
      (int, MinMapFloor),
      (int, MaxMapFloor),  // endless runs ignore it
      (int, Weight),
      (int, Cost),
      (int, UnlockLevel),  // account level
      (bool, CanUpgrade),  // for a consumable: can be downgraded
      (std::string, UpgradeDesc))  // for a consumable: its downgraded form

  static constexpr const char* File = "tbitem";
  static constexpr const char* KeyName = "ID";
  int Key() const { return ID; }
};
using TBItem = KeyTable<TB_Item>;

struct TB_Icon {
  LF_FIELDS(
      (int, ID),
      (std::string, SpriteName))

  static constexpr const char* File = "tbicon";
  static constexpr const char* KeyName = "ID";
  int Key() const { return ID; }
};
using TBIcon = KeyTable<TB_Icon>;

// The stock of a map's shop. Each slot draws a quality, then an item of that quality.
struct TB_Shop {
  LF_FIELDS(
      (int, MapFloor),
      (int, RelicCount),
      (IntMap, RelicInfo),  // quality to weight
      (int, ItemCount),
      (IntMap, ItemInfo))  // quality to weight

  static constexpr const char* File = "tbshop";
  static constexpr const char* KeyName = "MapFloor";
  int Key() const { return MapFloor; }
};
using TBShop = KeyTable<TB_Shop>;

// One entry of a reward draw. A batch picks each entry at most once.
struct WeightedItem {
  LF_FIELDS(
      (int, Target),  // an ItemType
      (int, Value))  // weight

  static constexpr bool LowerCamelKeys = true;
};

// What a won battle pays, before any modifier.
struct TB_Spoil {
  LF_FIELDS(
      (int, MapFloor),
      (int, Difficulty),  // 1 normal, 2 elite, 3 boss
      (IntMap, FixedRewardInfo),  // item id to count
      (int, RandomCount),
      (std::vector<WeightedItem>, RandomRewardInfo))

  static constexpr const char* File = "tbspoil";
  static constexpr const char* KeyName = "MapFloor, Difficulty";
  KeyPair Key() const { return {MapFloor, Difficulty}; }
};
using TBSpoil = UnionKeyTable<TB_Spoil>;

struct TB_Chest {
  LF_FIELDS(
      (int, MapFloor),
      (int, RewardCount),
      (std::vector<WeightedItem>, RewardInfo))

  static constexpr const char* File = "tbchest";
  static constexpr const char* KeyName = "MapFloor";
  int Key() const { return MapFloor; }
};
using TBChest = KeyTable<TB_Chest>;

// The choices at the start of a run: row 1 below account level 8, row 2 from then on.
struct TB_InitialReward {
  LF_FIELDS(
      (int, ID),
      (IntMap, RelicReward),  // relic id to weight
      (IntMap, ItemCount),  // count to weight
      (int, CoinReward))

  static constexpr const char* File = "tbinitialreward";
  static constexpr const char* KeyName = "ID";
  int Key() const { return ID; }
};
using TBInitialReward = KeyTable<TB_InitialReward>;

// A global number. TBHelper names the rows.
struct TB_CommonSetting {
  LF_FIELDS(
      (int, ID),
      (int, Value1),
      (float, Value2),
      (std::string, Desc))  // a note for whoever edits the table

  static constexpr const char* File = "tbcommonsetting";
  static constexpr const char* KeyName = "ID";
  int Key() const { return ID; }
};
using TBCommonSetting = KeyTable<TB_CommonSetting>;

// A sample table, read by the framework's examples.
struct TB_Test {
  LF_FIELDS(
      (int, ID),
      (std::string, Name),
      (int, Type),
      (std::string, Description),
      (int, Icon1),
      (int, Icon2),
      (int, Icon3),
      (int, Icon4))

  static constexpr const char* File = "tbtest";
  static constexpr const char* KeyName = "ID";
  int Key() const { return ID; }
};
using TBTest = KeyTable<TB_Test>;

// clang-format on

}  // namespace lanternfall
