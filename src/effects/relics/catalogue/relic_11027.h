#pragma once

#include "effects/board_effects.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/use_count_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// One item use charges it; the next one in a battle also flags mines.
class Relic_11027 final : public UseCountRelic, public IOnItemUsed {
 public:
  int RelicId() const override { return 11027; }

  void OnItemUsed(ItemBase& /*item*/) override {
    if (CountUse() && LevelManager::Instance().HasActiveNewRouteBattle() && TryFlagRandomMines()) Discharge();
  }

 private:
  static constexpr int BaseFlagCount = 1;
  static constexpr int UpgradedFlagCount = 2;

  int RequiredUseCount() const override { return 1; }
  const char* ReadyMark() const override { return "旗"; }

  bool TryFlagRandomMines() const {
    return BoardEffects::FlagRandomMines(IsUpgraded() ? UpgradedFlagCount : BaseFlagCount, RelicId());
  }
};

}  // namespace lanternfall
