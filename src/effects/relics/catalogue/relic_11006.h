#pragma once

#include "effects/relics/charge_relic.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"

namespace lanternfall {

// The first mines to explode in each battle do no damage.
class Relic_11006 final : public ChargeRelic, public IOnBombHit {
 public:
  int RelicId() const override { return 11006; }

  void Init() override {
    ChargeRelic::Init();
    Subscribe<GameWinArgs>(this, &Relic_11006::Refill);
    Subscribe<GameLoseArgs>(this, &Relic_11006::Refill);
  }

  void Clear() override {
    Unsubscribe<GameWinArgs>(this, &Relic_11006::Refill);
    Unsubscribe<GameLoseArgs>(this, &Relic_11006::Refill);
    ChargeRelic::Clear();
  }

  bool TryApplyUpgrade() override {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): on purpose, as it refills instead of adding the new charge.
    if (!RelicBase::TryApplyUpgrade()) return false;
    Refill();
    return true;
  }

  bool OnBombHit(Vector2 position) override {
    if (!TrySpendCharge()) return false;
    ShowPop(position);
    return true;
  }

 private:
  static constexpr int BaseShieldCount = 1;
  static constexpr int UpgradedShieldCount = 2;

  int MaxCharges() const override { return IsUpgraded() ? UpgradedShieldCount : BaseShieldCount; }

  // A charge that the seal takes does not come back when it is lifted.
  void OnUpgradeSealChanged(bool /*isSealed*/) override {
    if (Count() > MaxCharges()) {
      SetCount(MaxCharges());
    } else {
      BroadcastCounterChanged();
    }
  }
};

}  // namespace lanternfall
