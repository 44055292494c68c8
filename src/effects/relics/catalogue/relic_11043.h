/*
 * Rolls a small chance on a safe click at exactly 1 health, once the mines are ready, and pulses
 * only if the flagging call reports success.
 */
#pragma once

#include "effects/board_effects.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "engine/core/random.h"
#include "run/level_manager.h"

namespace lanternfall {

// On the last point of health, a safe reveal may flag a mine.
class Relic_11043 final : public RelicBase, public IOnSafeClick {
 public:
  int RelicId() const override { return 11043; }

  void OnSafeClick() override {
    const LevelManager& run = LevelManager::Instance();
    if (run.PlayerHp() != 1 || !run.IsMineReady()) return;
    // The roll comes after the state checks, so clicks at any other health draw no random number.
    if (Random::Range(0, 100) >= (IsUpgraded() ? UpgradedTriggerChance : BaseTriggerChance)) return;
    if (BoardEffects::FlagRandomMines(1, RelicId())) BroadcastTriggered();
  }

 private:
  static constexpr int BaseTriggerChance = 3;
  static constexpr int UpgradedTriggerChance = 5;
};

}  // namespace lanternfall
