#pragma once

#include <set>

#include "data/fields.h"

namespace lanternfall {

// One field a line.
// clang-format off

// Progress that outlasts a run.
struct GameSaveData {
  LF_FIELDS(
      (bool, IsInherit),  // the one-time migration from the run record is done
      (bool, IsFirstEnterGame, true),
      (int, CompletedRunCount),
      (int, UnlockedDifficultyLevel),
      (bool, HasPlayedGame),  // a normal run has ended, won or lost
      (int, ExperienceTotalExp),
      (int, ExperienceLevel))
};

// Everything the player has met.
struct HandbookData {
  LF_FIELDS(
      (std::set<int>, UnlockedHandbookItemIds),
      (std::set<int>, UnlockedHandbookBuffIds),
      (std::set<int>, UnlockedHandbookBossIds))
};

// clang-format on

}  // namespace lanternfall
