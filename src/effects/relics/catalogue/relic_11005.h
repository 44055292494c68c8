/*
 * Adds 1 maximum health when obtained and 2 more on upgrade, which makes 3 in all for an upgraded
 * relic.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Raises maximum health when obtained, and again when upgraded.
class Relic_11005 final : public RelicBase, public IOnRelicObtained {
 public:
  int RelicId() const override { return 11005; }
  bool PersistObtainedApplication() const override { return true; }

  void OnObtained() override {
    BroadcastTriggered();
    LevelManager::Instance().AddMaxHp(MaxHpOnObtain);
  }

  bool TryApplyUpgrade() override {
    // The base class decides whether the upgrade takes effect; returning on a refusal keeps a
    // failed attempt from adding health.
    if (!RelicBase::TryApplyUpgrade()) return false;
    LevelManager::Instance().AddMaxHp(MaxHpOnUpgrade);
    BroadcastTriggered();
    return true;
  }

 private:
  static constexpr int MaxHpOnObtain = 1;
  static constexpr int MaxHpOnUpgrade = 2;
};

}  // namespace lanternfall
