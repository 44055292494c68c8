/*
 * Feeds each health loss into a tally with a period of 2 and pays blue health for the gains it
 * reports.
 */
#pragma once

#include "effects/relics/relic_hooks.h"
#include "effects/relics/tally_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// Turns lost health into blue health.
class Relic_11047 final : public TallyRelic, public IOnHpDamage {
 public:
  int RelicId() const override { return 11047; }

  void OnHpDamage(int amount) override {
    const int gains = Tally(amount);
    if (gains == 0) return;
    BroadcastTriggered();
    // One loss may bring several gains, so they are multiplied: 3 gains give 3 blue health, or 6
    // once upgraded.
    LevelManager::Instance().AddBlueHp(gains * (IsUpgraded() ? UpgradedBlueHpGain : BaseBlueHpGain));
  }

 private:
  static constexpr int DamagePerBlueHp = 2;
  static constexpr int BaseBlueHpGain = 1;
  static constexpr int UpgradedBlueHpGain = 2;

  int Period() const override { return DamagePerBlueHp; }
};

}  // namespace lanternfall
