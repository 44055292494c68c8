#pragma once

#include <string>
#include <vector>

#include "data/fields.h"
#include "data/tables/table.h"

namespace lanternfall {

// One field a line.
// clang-format off

// What a finished run earns experience for.
enum class FactorType {
  BlueHpGained = 0,
  ShieldGained = 1,
  DefeatedCurse = 2,
  CoinGained = 3,
  HeldRelicCount = 4,
  RunCompleted = 5,
};

// An account level.
struct TB_ExperienceLevel {
  LF_FIELDS(
      (int, Level),
      (int, NeedTotalExp),
      (std::string, RewardDesc),
      (std::vector<int>, RewardList))  // the items and events that it unlocks

  static constexpr const char* File = "tbexperiencelevel";
  static constexpr const char* KeyName = "Level";
  int Key() const { return Level; }
};
using TBExperienceLevel = KeyTable<TB_ExperienceLevel>;

struct TB_ExperienceFactor {
  LF_FIELDS(
      (lanternfall::FactorType, FactorType),
      (int, ExpPerUnit),
      (int, UnitValue),
      (int, MaxExp),
      (int, FixedExp))  // for RunCompleted only

  static constexpr const char* File = "tbexperiencefactor";
  static constexpr const char* KeyName = "FactorType";
  lanternfall::FactorType Key() const { return FactorType; }
};
using TBExperienceFactor = KeyTable<TB_ExperienceFactor>;

// Experience for how far a run got.
struct TB_ExperienceProgress {
  LF_FIELDS(
      (int, MapId),
      (int, MinFloorNumber),
      (bool, RequireRunCompleted),
      (int, ProgressExp))

  static constexpr const char* File = "tbexperienceprogress";
  static constexpr const char* KeyName = "MapId, MinFloorNumber";
  KeyPair Key() const { return {MapId, MinFloorNumber}; }
};
using TBExperienceProgress = UnionKeyTable<TB_ExperienceProgress>;

// clang-format on

}  // namespace lanternfall
