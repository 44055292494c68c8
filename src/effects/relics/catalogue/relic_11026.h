/*
 * Counts each item use and, when charged and in an active battle, reveals one safe cell, or two
 * once upgraded.
 */
#pragma once

#include "effects/board_effects.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/use_count_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// One item use charges it; the next one in a battle also reveals safe cells.
class Relic_11026 final : public UseCountRelic, public IOnItemUsed {
 public:
  int RelicId() const override { return 11026; }

  void OnItemUsed(ItemBase& /*item*/) override {
    // The use is counted even outside battle. Discharge comes last, so the charge is kept when
    // there is no battle or no cell was revealed.
    if (CountUse() && LevelManager::Instance().HasActiveNewRouteBattle() && TryRevealRandomSafeGrids()) Discharge();
  }

 private:
  static constexpr int BaseRevealCount = 1;
  static constexpr int UpgradedRevealCount = 2;

  int RequiredUseCount() const override { return 1; }
  const char* ReadyMark() const override { return "开"; }

  bool TryRevealRandomSafeGrids() const {
    const int count = IsUpgraded() ? UpgradedRevealCount : BaseRevealCount;
    int revealed = 0;
    while (revealed < count && BoardEffects::RevealRandomSafeCell(RelicId())) ++revealed;
    // One cell is enough to spend the charge, even when an upgraded relic wanted two.
    return revealed > 0;
  }
};

}  // namespace lanternfall
