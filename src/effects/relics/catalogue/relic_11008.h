/*
 * Feeds each health loss into Tally with a period of 2 and pays out for the number of grants it
 * returns. Two grants give 2 shield and, once upgraded, 2 blue health.
 */
#pragma once

#include "effects/relics/relic_hooks.h"
#include "effects/relics/tally_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// Turns lost health into shield and, once upgraded, into blue health as well.
class Relic_11008 final : public TallyRelic, public IOnHpDamage {
 public:
  int RelicId() const override { return 11008; }

  void OnHpDamage(int amount) override {
    const int grants = Tally(amount);
    // Damage that completes no grant ends here, without a trigger.
    if (grants == 0) return;
    BroadcastTriggered();
    LevelManager::Instance().AddShield(grants * BaseShieldGain);
    if (IsUpgraded()) LevelManager::Instance().AddBlueHp(grants * UpgradedBlueHpGain);
  }

 private:
  static constexpr int DamagePerShield = 2;
  static constexpr int BaseShieldGain = 1;
  static constexpr int UpgradedBlueHpGain = 1;

  int Period() const override { return DamagePerShield; }
};

}  // namespace lanternfall
