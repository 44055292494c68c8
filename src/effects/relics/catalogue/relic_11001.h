/*
 * Starts a timed board sequence when a map is created, and each step reveals one cell through
 * RevealOne. The number of steps is read from the upgrade state at that moment, so a later upgrade
 * does not lengthen a running sequence.
 */
#pragma once

#include "effects/board_effects.h"
#include "effects/board_sequence.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Opens every battle by revealing a few safe cells, one after another.
class Relic_11001 final : public RelicBase, public IOnMapCreated {
 public:
  int RelicId() const override { return 11001; }

  bool HasPersistentState() const override { return true; }

  void OnMapCreated() override {
    // The base steps fall at 0.4, 0.8 and 1.2 seconds.
    PlayBoardSequence({.StepCount = IsUpgraded() ? UpgradedRevealCount : BaseRevealCount,
                       .FirstStepDelay = StepSeconds,
                       .StepInterval = StepSeconds,
                       .Step = {this, &Relic_11001::RevealOne}});
  }

 private:
  static constexpr int BaseRevealCount = 3;
  static constexpr int UpgradedRevealCount = 6;
  static constexpr float StepSeconds = 0.4f;

  void RevealOne() {
    // A step that finds no cell to reveal makes no sound and broadcasts no trigger.
    if (!BoardEffects::RevealRandomSafeCell(RelicId())) return;
    BoardEffects::PlayRevealSound();
    BroadcastTriggered();
  }
};

}  // namespace lanternfall
