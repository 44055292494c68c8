/*
 * Flags up to three hidden mines, or two when downgraded, as a timed board sequence. CanUse
 * requires that mines exist, that the board takes taps and that a flag may be placed.
 */
#pragma once

#include <algorithm>

#include "effects/board_effects.h"
#include "effects/board_sequence.h"
#include "effects/items/item_base.h"
#include "run/level_manager.h"

namespace lanternfall {

// Flags a few hidden mines, one after another.
class Item_12001 final : public ItemBase {
 public:
  int ItemId() const override { return 12001; }

  bool CanUse() const override {
    const LevelManager& run = LevelManager::Instance();
    return run.IsMineReady() && run.CanStartBattle() && run.CanPlaceFlag();
  }

  void Use() override {
    // With one hidden mine left the count is 1, so taps are not held back for steps that would
    // find nothing.
    const int count = std::min(GetDowngradedValue(MarkCount, DowngradedMarkCount), BoardEffects::CountHiddenMines());
    if (count == 0) return;
    PlayBoardSequence({.StepCount = count,
                       .StepInterval = StepSeconds,
                       .EndDelay = StepSeconds,
                       .Step = {this, &Item_12001::MarkRandomMine}});
  }

 private:
  static constexpr int MarkCount = 3;
  static constexpr int DowngradedMarkCount = 2;
  static constexpr float StepSeconds = 0.3f;

  // Each step picks again among the mines still hidden at that moment.
  void MarkRandomMine() { BoardEffects::FlagRandomMines(1, ItemId()); }
};

}  // namespace lanternfall
