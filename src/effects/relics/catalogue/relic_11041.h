#pragma once

#include "effects/relics/charge_relic.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"

namespace lanternfall {

// Upgrades the first relics gained on every map.
class Relic_11041 final : public SavedChargeRelic, public IOnRelicAdded, public IOnNewMapEnteredAfterSpoils {
 public:
  int RelicId() const override { return 11041; }

  // Not as soon as the next map is built: the boss's spoils still belong to the old one.
  void OnNewMapEnteredAfterSpoils() override { Refill(); }

  void OnRelicAdded(RelicBase& relic) override {
    if (&relic == this || !HasCharge() || !relic.TryApplyUpgrade()) return;
    SetCharges(Count() - 1);
    Broadcast<RelicUpgradeArgs>(this, relic.RelicId());
    BroadcastTriggered();
  }

 private:
  static constexpr int BaseUpgradeCount = 1;
  static constexpr int UpgradedUpgradeCount = 2;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedUpgradeCount : BaseUpgradeCount; }
};

}  // namespace lanternfall
