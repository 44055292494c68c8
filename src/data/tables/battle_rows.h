#pragma once

#include <string>
#include <vector>

#include "data/fields.h"
#include "data/tables/table.h"

namespace lanternfall {

// One field a line.
// clang-format off

// How many nodes of one kind a route map holds, and which battle levels they play at.
struct NewNodeInfo {
  LF_FIELDS(
      (int, Type),  // a NodeType
      (int, Weight),
      (int, MinCount),
      (int, MaxCount),
      (int, Priority),  // lower is placed first
      (int, MinDifficulty),  // keys of TBLevel
      (int, MaxDifficulty))

  static constexpr bool LowerCamelKeys = true;
};

// How one route map is built. Nodes that no entry claims become normal battles.
struct TB_NewFloor {
  LF_FIELDS(
      (int, MapFloor),
      (int, Rows),
      (int, Cols),
      (int, MinClearCount),  // grid nodes removed at random
      (int, MaxClearCount),
      (std::vector<NewNodeInfo>, NodeInfo))

  static constexpr const char* File = "tbnewfloor";
  static constexpr const char* KeyName = "MapFloor";
  int Key() const { return MapFloor; }
};
using TBNewFloor = KeyTable<TB_NewFloor>;

// One floor of a floor-by-floor route. The game builds its maps from TBNewFloor instead.
struct TB_Floor {
  LF_FIELDS(
      (int, MapFloor),
      (int, Floor),
      (int, BattleNodeDifficulty),
      (int, MinCount),
      (int, MaxCount),
      (IntMap, NodeInfo))  // NodeType to weight

  static constexpr const char* File = "tbfloor";
  static constexpr const char* KeyName = "MapFloor, Floor";
  KeyPair Key() const { return {MapFloor, Floor}; }
};
using TBFloor = UnionKeyTable<TB_Floor>;

// A battle board, before difficulty levels, sufferings and debuffs change it.
struct TB_Level {
  LF_FIELDS(
      (int, BattleNodeDifficulty),
      (int, MineCount),
      (int, Width),
      (int, Height),
      (int, CurseCount))  // debuffs of an elite or boss battle

  static constexpr const char* File = "tblevel";
  static constexpr const char* KeyName = "BattleNodeDifficulty";
  int Key() const { return BattleNodeDifficulty; }
};
using TBLevel = KeyTable<TB_Level>;

// How likely each debuff tier is on a map.
struct TB_FloorBuff {
  LF_FIELDS(
      (int, MapFloor),
      (IntMap, BuffInfo))  // tier to weight

  static constexpr const char* File = "tbfloorbuff";
  static constexpr const char* KeyName = "MapFloor";
  int Key() const { return MapFloor; }
};
using TBFloorBuff = KeyTable<TB_FloorBuff>;

// A battle debuff, which the player knows as a curse.
struct TB_Buff {
  LF_FIELDS(
      (int, ID),
      (std::string, BuffName),
      (std::string, BuffDesc),
      (int, BuffDifficulty),  // its tier
      (int, BuffWeight),  // within the tier
      (int, Icon),
      (int, UnlockDifficulty),  // endless runs ignore it
      (std::vector<int>, BlockedBuffIds),  // never share a battle with this one
      (std::string, UpgradeBuffDesc))

  static constexpr const char* File = "tbbuff";
  static constexpr const char* KeyName = "ID";
  int Key() const { return ID; }
};
using TBBuff = KeyTable<TB_Buff>;

struct TB_BOSS {
  LF_FIELDS(
      (int, BossId),
      (std::string, Name),
      (int, IconId),  // the portrait
      (int, IconId2),  // the shadow on the route map
      (std::vector<int>, BlockedBuffIds),
      (std::string, Desc),
      (std::vector<std::string>, InitSpeek))  // opening lines

  static constexpr const char* File = "tbboss";
  static constexpr const char* KeyName = "BossId";
  int Key() const { return BossId; }
};
using TBBOSS = KeyTable<TB_BOSS>;

// The texts of a difficulty level. Its rules are code.
struct TB_DifficultyLevel {
  LF_FIELDS(
      (int, LevelId),
      (std::string, Name),
      (std::string, Desc),
      (std::string, Effect))

  static constexpr const char* File = "tbdifficultylevel";
  static constexpr const char* KeyName = "LevelId";
  int Key() const { return LevelId; }
};
using TBDifficultyLevel = KeyTable<TB_DifficultyLevel>;

// clang-format on

}  // namespace lanternfall
