#pragma once

#include <functional>
#include <string>

#include "data/tables/battle_rows.h"
#include "data/tables/dialogue_rows.h"
#include "data/tables/endless_rows.h"
#include "data/tables/event_rows.h"
#include "data/tables/experience_rows.h"
#include "data/tables/item_rows.h"

namespace lanternfall {

// One field a line.
// clang-format off

// Gives the text of a table's file by its name ("tbitem"), and throws if it cannot.
using TableLoader = std::function<std::string(const std::string& file)>;

// All configuration tables, in load order.
struct Tables {
  // Throws TableFormatException at the first fault.
  static Tables Load(const TableLoader& loader);

  LF_FIELDS(
      (lanternfall::TBTest, TBTest),
      (lanternfall::TBFloor, TBFloor),
      (lanternfall::TBItem, TBItem),
      (lanternfall::TBChest, TBChest),
      (lanternfall::TBShop, TBShop),
      (lanternfall::TBCommonSetting, TBCommonSetting),
      (lanternfall::TBSpoil, TBSpoil),
      (lanternfall::TBIcon, TBIcon),
      (lanternfall::TBBuff, TBBuff),
      (lanternfall::TBFloorBuff, TBFloorBuff),
      (lanternfall::TBLevel, TBLevel),
      (lanternfall::TBDialogue, TBDialogue),
      (lanternfall::TBDialogueEvent, TBDialogueEvent),
      (lanternfall::TBDialogueOption, TBDialogueOption),
      (lanternfall::TBNPC, TBNPC),
      (lanternfall::TBInitialReward, TBInitialReward),
      (lanternfall::TBDifficultyLevel, TBDifficultyLevel),
      (lanternfall::TBBOSS, TBBOSS),
      (lanternfall::TBNewFloor, TBNewFloor),
      (lanternfall::TBEvent, TBEvent),
      (lanternfall::TBEventOption, TBEventOption),
      (lanternfall::TBExperienceLevel, TBExperienceLevel),
      (lanternfall::TBExperienceFactor, TBExperienceFactor),
      (lanternfall::TBExperienceProgress, TBExperienceProgress),
      (lanternfall::TBSuffering, TBSuffering),
      (lanternfall::TBPurifySuffering, TBPurifySuffering),
      (lanternfall::TBSufferingGroup, TBSufferingGroup),
      (lanternfall::TBEndlessTrial, TBEndlessTrial),
      (lanternfall::TBEndlessMapFloor, TBEndlessMapFloor))
};

// clang-format on

}  // namespace lanternfall
