/*
 * Trades one point of shield for eight coins, or five when downgraded, then announces the gain and
 * plays a sound.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "effects/items/item_base.h"
#include "framework/audio/music_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

// Breaks a point of shield into coins.
class Item_12006 final : public ItemBase {
 public:
  int ItemId() const override { return 12006; }

  bool CanUse() const override { return LevelManager::Instance().PlayerShield() >= ShieldCost; }

  void Use() override {
    LevelManager& run = LevelManager::Instance();
    // The shield is paid before the coins are given. A repeated use skips CanUse, so it ends here
    // without coins once the shield has run out.
    if (!run.TrySpendShield(ShieldCost)) return;
    const int coins = GetDowngradedValue(CoinReward, DowngradedCoinReward);
    run.AddItem(TBHelper::GetCoinItemId(), coins);
    // Sent after the coins are added and with the amount given, 8 or 5.
    Broadcast<ItemCoinGainedArgs>(this, ItemId(), coins);
    MusicManager::Instance().PlayOnceShotSound("碎甲弹");
  }

 private:
  static constexpr int ShieldCost = 1;
  static constexpr int CoinReward = 8;
  static constexpr int DowngradedCoinReward = 5;
};

}  // namespace lanternfall
