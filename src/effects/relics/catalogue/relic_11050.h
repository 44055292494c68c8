/*
 * Moves a few coins out of each claimed coin spoil into a saved counter, and pays interest on that
 * counter when a new map is entered, without lowering it.
 */
#pragma once

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "effects/relics/counter_relic.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/spoil_coins.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

// A bank that keeps a little of every coin spoil for good, and pays interest on every new map.
class Relic_11050 final : public SavedCounterRelic,
                          public IModifyClaimedSpoilEntry,
                          public IOnNewMapEnteredAfterSpoils {
 public:
  int RelicId() const override { return 11050; }

  void SavePersistentState(RelicPersistentState& state) const override {
    SavedCounterRelic::SavePersistentState(state);
    state.BoolValue = true;
  }

  SpoilEntry ModifyClaimedSpoilEntry(SpoilEntry entry) override {
    if (!SpoilCoins::IsCoins(entry)) return entry;
    // The tightest of three limits wins: the rate per spoil, the coins in the entry and the room
    // left below 150. With 149 held, a claim of 10 deposits 1 and passes on 9.
    const int deposit =
        std::min({IsUpgraded() ? UpgradedDepositPerSpoil : BaseDepositPerSpoil, entry.Count, MaxDeposit - Count()});
    if (deposit <= 0) return entry;
    SetAndSaveCount(Count() + deposit);
    BroadcastTriggered();
    entry.Count -= deposit;
    return entry;
  }

  void OnNewMapEnteredAfterSpoils() override {
    // An empty bank must leave here, or the lower bound of 1 below would pay interest on nothing.
    if (Count() == 0) return;
    const int percent = IsUpgraded() ? UpgradedInterestRate : BaseInterestRate;
    // At the base rate, 5 held give 0, raised to 1, while 150 held give 15, cut to 10.
    const int interest = std::clamp(Count() * percent / 100, 1, IsUpgraded() ? UpgradedInterestCap : BaseInterestCap);
    LevelManager::Instance().AddItem(TBHelper::GetCoinItemId(), interest);
    Broadcast<Relic_11050InterestArgs>(this, interest);
    BroadcastTriggered();
  }

 private:
  static constexpr int BaseDepositPerSpoil = 2;
  static constexpr int UpgradedDepositPerSpoil = 3;
  static constexpr int BaseInterestRate = 10;
  static constexpr int UpgradedInterestRate = 15;
  static constexpr int BaseInterestCap = 10;
  static constexpr int UpgradedInterestCap = 15;
  static constexpr int MaxDeposit = 150;

  int MaxCount() const override { return MaxDeposit; }
};

}  // namespace lanternfall
