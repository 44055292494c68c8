/*
 * Adds 1 to the tally for each bar rest and raises maximum health when a period of 3 is complete.
 */
#pragma once

#include "effects/relics/relic_hooks.h"
#include "effects/relics/tally_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// Every third rest at a bar raises maximum health.
class Relic_11017 final : public TallyRelic, public IOnBarRest {
 public:
  int RelicId() const override { return 11017; }

  void OnBarRest() override {
    if (Tally(1) == 0) return;
    BroadcastTriggered();
    // The upgrade is read at payout, so one made after two rests still gives 2 on the third.
    LevelManager::Instance().AddMaxHp(IsUpgraded() ? UpgradedMaxHpGain : BaseMaxHpGain);
  }

 private:
  static constexpr int RequiredRestCount = 3;
  static constexpr int BaseMaxHpGain = 1;
  static constexpr int UpgradedMaxHpGain = 2;

  int Period() const override { return RequiredRestCount; }
};

}  // namespace lanternfall
