/*
 * Answers a death check by spending its saved charge, healing and returning true, or returns false
 * when no charge is left.
 */
#pragma once

#include "effects/relics/charge_relic.h"
#include "run/level_manager.h"

namespace lanternfall {

// Once per run, heals the player in place of dying.
class Relic_11037 final : public SavedChargeRelic, public IPreventDeath {
 public:
  int RelicId() const override { return 11037; }

  bool PreventDeath() override {
    if (!HasCharge()) return false;
    // SetCharges also saves here, so the spent charge stays spent after a continue.
    SetCharges(Count() - 1);
    LevelManager::Instance().Heal(IsUpgraded() ? UpgradedHealAmount : BaseHealAmount);
    BroadcastTriggered();
    return true;
  }

 private:
  static constexpr int BaseHealAmount = 3;
  static constexpr int UpgradedHealAmount = 5;
  static constexpr int DeathPreventCount = 1;

  int MaxCharges() const override { return DeathPreventCount; }
};

}  // namespace lanternfall
