/*
 * Counts safe clicks and flags one mine when the count reaches its target. A bomb hit, a won game
 * and a lost game all go through BreakCombo, which sets the count back to 0.
 */
#pragma once

#include "effects/board_effects.h"
#include "effects/relics/counter_relic.h"
#include "effects/relics/relic_hooks.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"

namespace lanternfall {

// Flags a mine after a streak of safe reveals. An explosion breaks the streak.
class Relic_11002 final : public CounterRelic, public IOnSafeClick, public IOnBombHit {
 public:
  int RelicId() const override { return 11002; }

  void Init() override {
    Subscribe<GameWinArgs>(this, &Relic_11002::BreakCombo);
    Subscribe<GameLoseArgs>(this, &Relic_11002::BreakCombo);
  }

  void Clear() override {
    // Mirrors the subscriptions in Init; one left out here would still be registered after the
    // relic is cleared.
    Unsubscribe<GameWinArgs>(this, &Relic_11002::BreakCombo);
    Unsubscribe<GameLoseArgs>(this, &Relic_11002::BreakCombo);
    CounterRelic::Clear();
  }

  void OnSafeClick() override {
    SetCount(Count() + 1);
    // The target is read at each click, so after an upgrade at 12 the next click makes 13 and
    // already passes 10.
    if (Count() < (IsUpgraded() ? UpgradedComboTarget : BaseComboTarget)) return;
    // The streak is spent before flagging, even if no mine gets flagged.
    SetCount(0);
    if (BoardEffects::FlagRandomMines(AutoFlagCount, RelicId())) BroadcastTriggered();
  }

  bool OnBombHit(Vector2 /*position*/) override {
    BreakCombo();
    return false;
  }

 private:
  static constexpr int BaseComboTarget = 15;
  static constexpr int UpgradedComboTarget = 10;
  static constexpr int AutoFlagCount = 1;

  void BreakCombo() { SetCount(0); }
};

}  // namespace lanternfall
