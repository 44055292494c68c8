/*
 * Spends per-map charges on shop refreshes and keeps in _canRefresh whether any charge is left,
 * which OnCountChanged updates.
 */
#pragma once

#include "effects/relics/charge_relic.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"

namespace lanternfall {

// Restocks the shop for free, once or twice per map.
class Relic_11020 final : public PerMapChargeRelic, public ICanRefreshShop {
 public:
  int RelicId() const override { return 11020; }

  bool CanRefresh() const override { return _canRefresh; }
  void ConsumeRefresh() override { TrySpendCharge(); }

 private:
  static constexpr int BaseRefreshCount = 1;
  static constexpr int UpgradedRefreshCount = 2;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedRefreshCount : BaseRefreshCount; }

  void OnCountChanged() override {
    // Only a change between none and some is announced: going from 2 to 1 stays silent, 1 to 0
    // does not.
    if (_canRefresh == HasCharge()) return;
    // Set before the broadcast, so a listener that calls CanRefresh gets the new value.
    _canRefresh = HasCharge();
    Broadcast<Relic_11020CanRefreshChangedArgs>(this, _canRefresh);
  }

  bool _canRefresh = false;
};

}  // namespace lanternfall
