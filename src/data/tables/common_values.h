#pragma once

#include "data/fields.h"

namespace lanternfall {

// One field a line.
// clang-format off

// Column types that any table may use, written as {"x": 1, "y": 2}.
struct vector2 {
  LF_FIELDS(
      (float, X),
      (float, Y))

  static constexpr bool LowerCamelKeys = true;
};

struct vector3 {
  LF_FIELDS(
      (float, X),
      (float, Y),
      (float, Z))

  static constexpr bool LowerCamelKeys = true;
};

struct vector4 {
  LF_FIELDS(
      (float, X),
      (float, Y),
      (float, Z),
      (float, W))

  static constexpr bool LowerCamelKeys = true;
};

// Names by which a table can refer to the end of a battle.
struct GameEvents {
  static constexpr const char* OnGameWin = "OnGameWin";
  static constexpr const char* OnGameLose = "OnGameLose";
};

// clang-format on

}  // namespace lanternfall
