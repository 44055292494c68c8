/*
 * Pays 3 coins, or 5 once upgraded, for each point of blue health at a win, so 4 points give 12 or
 * 20.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

// Blue health left at the end of a won battle pays coins.
class Relic_11024 final : public RelicBase, public IOnBattleWin {
 public:
  int RelicId() const override { return 11024; }

  void OnBattleWin() override {
    LevelManager& run = LevelManager::Instance();
    // Read once, so the event and the payment use the same amount. Nothing here takes the blue
    // health away.
    const int blueHp = run.PlayerBlueHp();
    if (blueHp <= 0) return;
    BroadcastTriggered();
    Broadcast<Relic_11024BlueHpConvertedArgs>(this, blueHp);
    run.AddItem(TBHelper::GetCoinItemId(), blueHp * (IsUpgraded() ? UpgradedCoinPerBlueHp : BaseCoinPerBlueHp));
  }

 private:
  static constexpr int BaseCoinPerBlueHp = 3;
  static constexpr int UpgradedCoinPerBlueHp = 5;
};

}  // namespace lanternfall
