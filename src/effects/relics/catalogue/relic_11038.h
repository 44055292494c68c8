/*
 * Raises the maximum through a modifier hook and stores no value of its own, so obtaining or
 * upgrading the relic only has to refresh the display.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Raises the maximum of the map light.
class Relic_11038 final : public RelicBase, public IOnRelicObtained, public IModifyMaxMapLightValue {
 public:
  int RelicId() const override { return 11038; }

  int ModifyMaxMapLightValue(int maxValue) override {
    // The upgraded gain replaces the base one: a maximum of 100 becomes 110, or 120 once upgraded,
    // not 130.
    return maxValue + (IsUpgraded() ? UpgradedMaxLightValueGain : BaseMaxLightValueGain);
  }

  void OnObtained() override { ShowNewMaximum(); }

  bool TryApplyUpgrade() override {
    if (!RelicBase::TryApplyUpgrade()) return false;
    ShowNewMaximum();
    return true;
  }

 private:
  static constexpr int BaseMaxLightValueGain = 10;
  static constexpr int UpgradedMaxLightValueGain = 20;

  void ShowNewMaximum() const {
    LevelManager::Instance().RefreshCurrentMapLightDisplay();
    BroadcastTriggered();
  }
};

}  // namespace lanternfall
