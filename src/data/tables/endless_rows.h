#pragma once

#include <string>
#include <vector>

#include "data/fields.h"
#include "data/tables/table.h"

namespace lanternfall {

// One field a line.
// clang-format off

// The rule of a suffering. A name with two halves takes Param1 for the first and Param2 for the
// second. Percentages and rates are fractions: 0.2 is 20%.
enum class SufferingType {
  AddMineCount = 0,
  AddMineAndMapScale = 1,
  AddMoveLightCost = 2,
  ReducePercentCoinCount = 3,
  AddPercentShopRelicPrice = 4,
  AddPercentItemRelicPrice = 5,  // the price of consumables
  AddCurseCount = 6,
  AddPercentCurseUpgrade = 7,
  AddUpgradeRelicCost = 8,
  AddEliteNodeCount = 9,
  ReduceShopItemCount = 10,
  ReduceShopRelicCount = 11,
  AddPercentBarRestCost = 12,
  AddUpgradeRelicCostRate = 13,
  ReduceMapScale = 14,
  ReduceCurseAndAddUpgradeRate = 15,
  ReduceCurseAndAddAdvancedRate = 16,
  AddCurseCountAndUpgradeRate = 17,
};

// The rule of a purified suffering. The Gain ones pay out once, when taken.
enum class PurifyType {
  ReduceMineCount = 0,
  ReduceMineAndMapScale = 1,
  ReduceMoveLightCost = 2,
  AddPercentCoinCount = 3,
  ReducePercentShopRelicPrice = 4,
  ReducePercentItemRelicPrice = 5,
  ReduceCurseCount = 6,
  ReducePercentCurseUpgrade = 7,
  ReduceUpgradeRelicCost = 8,
  ReduceEliteNodeCount = 9,
  AddShopItemCount = 10,
  AddShopRelicCount = 11,
  ReducePercentBarRestCost = 12,
  ReduceUpgradeRelicCostRate = 13,
  GainItem = 14,  // item, count
  GainHp = 15,
  GainSheild = 16,
  GainMaxHp = 17,
  GainBlueHp = 18,
  ReduceCurseAndReduceUpgradeRate = 19,
  ReduceCurseAndReduceAdvancedRate = 20,
  AddMapScale = 21,
};

// Measured on the current map's elite battle: its longer side, or its number of debuffs.
enum class SufferingAppearCondition {
  None = 0,
  MoreThanMapScale = 1,
  LessThanMapScale = 2,
  BetweenMapScale = 3,
  MoreThanCurseCount = 4,
  LessThanCurseCount = 5,
  BetweenCurseCount = 6,
};

// What advances a trial.
enum class TrialType {
  PassEliteLevel = 0,
  PassLevel = 1,
  SpendCoins = 2,
  GainCoin = 3,
  TotalHarmlessPassLevel = 4,
  ContinuousHarmlessPassLevel = 5,
  TotalNoFlagPassLevel = 6,
  DefeatCurse = 7,
  SpendItemCount = 8,
  RestCount = 9,
  Hurt = 10,
  NotUseItem = 11,
};

// A band of endless maps: its battle levels, and the normal map whose rows each system borrows.
struct TB_EndlessMapFloor {
  LF_FIELDS(
      (int, Id),
      (int, MinFloor),
      (int, MaxFloor),  // negative: no end
      (int, LevelMapFloor),
      (int, SpoilMapFloor),
      (int, ShopMapFloor),
      (int, ChestMapFloor),
      (int, BuffLevelMapFloor),
      (int, NormalBattleLevel),
      (int, EliteBattleLevel),
      (int, BossBattleLevel),
      (int, ItemMapFloor),
      (int, EventMapFloor))

  static constexpr const char* File = "tbendlessmapfloor";
  static constexpr const char* KeyName = "Id";
  int Key() const { return Id; }
};
using TBEndlessMapFloor = KeyTable<TB_EndlessMapFloor>;

struct TB_Suffering {
  LF_FIELDS(
      (int, SufferingId),
      (std::string, Name),
      (std::string, Content),
      (int, Cost),  // purification marks to purify it
      (int, GainId),  // its purified form
      (lanternfall::SufferingType, SufferingType),
      (float, Param1),
      (float, Param2))

  static constexpr const char* File = "tbsuffering";
  static constexpr const char* KeyName = "SufferingId";
  int Key() const { return SufferingId; }
};
using TBSuffering = KeyTable<TB_Suffering>;

struct TB_PurifySuffering {
  LF_FIELDS(
      (int, PurifyId),
      (std::string, Name),
      (std::string, Content),
      (lanternfall::PurifyType, PurifyType),
      (float, Param1),
      (float, Param2))

  static constexpr const char* File = "tbpurifysuffering";
  static constexpr const char* KeyName = "PurifyId";
  int Key() const { return PurifyId; }
};
using TBPurifySuffering = KeyTable<TB_PurifySuffering>;

// Sufferings that are offered together after a boss.
struct TB_SufferingGroup {
  LF_FIELDS(
      (int, SufferingGroupId),
      (std::vector<int>, ContainSufferingId),
      (int, Weight),
      (SufferingAppearCondition, AppearCondition),
      (float, Param1),
      (float, Param2))

  static constexpr const char* File = "tbsufferinggroup";
  static constexpr const char* KeyName = "SufferingGroupId";
  int Key() const { return SufferingGroupId; }
};
using TBSufferingGroup = KeyTable<TB_SufferingGroup>;

struct TB_EndlessTrial {
  LF_FIELDS(
      (int, TrialId),
      (std::string, Name),
      (std::string, Desc),
      (int, Level),  // the slot that can draw it
      (int, Weight),
      (lanternfall::TrialType, TrialType),
      (int, MaxProgress),
      (int, RewardCount),  // purification marks
      (int, MinFloor),
      (int, MaxFloor))  // -1: no end

  static constexpr const char* File = "tbendlesstrial";
  static constexpr const char* KeyName = "TrialId";
  int Key() const { return TrialId; }
};
using TBEndlessTrial = KeyTable<TB_EndlessTrial>;

// clang-format on

}  // namespace lanternfall
