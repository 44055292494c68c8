/*
 * Turns the table price of a consumed item into a coin refund, adds it to the run and announces
 * the amount.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "effects/items/item_base.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

// Refunds a part of the price of every item that is spent.
class Relic_11040 final : public RelicBase, public IOnItemConsumed {
 public:
  int RelicId() const override { return 11040; }

  void OnItemConsumed(ItemBase& item) override {
    const int percent = IsUpgraded() ? UpgradedRefundRate : BaseRefundRate;
    // Rounded up, so any positive price pays at least 1: a price of 25 gives 2.5, paid as 3, or
    // 3.75, paid as 4, once upgraded.
    const int coins = CeilToInt(static_cast<float>(TBHelper::GetItemPrice(item.ItemId()) * percent) / 100);
    if (coins <= 0) return;
    LevelManager::Instance().AddItem(TBHelper::GetCoinItemId(), coins);
    Broadcast<Relic_11040CoinRefundArgs>(this, coins);
    BroadcastTriggered();
  }

 private:
  static constexpr int BaseRefundRate = 10;
  static constexpr int UpgradedRefundRate = 15;
};

}  // namespace lanternfall
