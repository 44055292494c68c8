/*
 * Reveals three safe cells, or two when downgraded, as a timed board sequence that holds back taps
 * meanwhile.
 */
#pragma once

#include "board/game_controller.h"
#include "effects/board_effects.h"
#include "effects/board_sequence.h"
#include "effects/items/item_base.h"
#include "run/level_manager.h"

namespace lanternfall {

// Reveals a few safe cells, one after another. It may make the battle's first reveal.
class Item_12002 final : public ItemBase {
 public:
  int ItemId() const override { return 12002; }

  bool CanUse() const override {
    const LevelManager& run = LevelManager::Instance();
    // Before the first reveal the mines are not ready, yet the item may be used, as its first step
    // can make that reveal.
    return run.CanStartBattle() && (run.IsMineReady() || run.GameController()->IsFirstClick());
  }

  void Use() override {
    // Three steps run at about 0, 0.3 and 0.6 seconds, and taps return at 0.9. A step that finds
    // no safe cell passes silently.
    PlayBoardSequence({.StepCount = GetDowngradedValue(RevealCount, DowngradedRevealCount),
                       .StepInterval = StepSeconds,
                       .EndDelay = StepSeconds,
                       .Step = {this, &Item_12002::RevealRandomSafeGrid}});
  }

 private:
  static constexpr int RevealCount = 3;
  static constexpr int DowngradedRevealCount = 2;
  static constexpr float StepSeconds = 0.3f;

  void RevealRandomSafeGrid() {
    if (BoardEffects::RevealRandomSafeCell(ItemId())) BoardEffects::PlayRevealSound();
  }
};

}  // namespace lanternfall
