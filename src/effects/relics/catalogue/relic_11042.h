/*
 * While charges last, each positive hit is stored and turned into 0. The first hit after that
 * carries the whole store and empties it. Creating the map and ending the battle both reset
 * charges and store.
 */
#pragma once

#include <fmt/core.h>

#include <utility>

#include "effects/relics/charge_relic.h"

namespace lanternfall {

// Holds back the first hits of a battle and adds them to the next. What is still held at the end is forgiven.
class Relic_11042 final : public ChargeRelic, public IOnMapCreated, public IOnBattleEnd, public IModifyIncomingDamage {
 public:
  int RelicId() const override { return 11042; }

  std::string CounterDisplayText() const override {
    return HasCharge() ? ChargeRelic::CounterDisplayText() : fmt::format("<color=red>{}</color>", _storedDamage);
  }

  void OnMapCreated() override { Reset(); }
  void OnBattleEnd() override { Reset(); }

  int ModifyIncomingDamage(int damage) override {
    if (damage <= 0) return damage;
    if (HasCharge()) {
      // Stored before the charge is spent, since spending the last one switches the counter text
      // to the stored damage.
      SetStoredDamage(_storedDamage + damage);
      TrySpendCharge();
      return 0;
    }
    if (_storedDamage == 0) return damage;
    // Once upgraded, hits of 3, 2 and 4 come out as 0, 0 and 9.
    const int total = damage + _storedDamage;
    SetStoredDamage(0);
    BroadcastTriggered();
    return total;
  }

 private:
  static constexpr int BaseDelayCount = 1;
  static constexpr int UpgradedDelayCount = 2;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedDelayCount : BaseDelayCount; }

  void Reset() {
    Refill();
    SetStoredDamage(0);
  }

  void SetStoredDamage(int damage) {
    if (std::exchange(_storedDamage, damage) != damage) BroadcastCounterChanged();
  }

  int _storedDamage = 0;
};

}  // namespace lanternfall
