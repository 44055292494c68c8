/*
 * Takes over the map light through four hooks: it sets the light when obtained, zeroes the cost of
 * route moves, blocks the reset on a new map and charges light for each bomb hit.
 */
#pragma once

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Moving costs no light, but explosions do, and a new map no longer refills it.
class Relic_11034 final : public RelicBase,
                          public IOnRelicObtained,
                          public IModifyRouteMoveLightCost,
                          public IPreventMapLightReset,
                          public IOnBombHit {
 public:
  int RelicId() const override { return 11034; }
  bool PersistObtainedApplication() const override { return true; }

  void OnObtained() override {
    // Passes a fixed 75 rather than a gain, so the light held before plays no part.
    LevelManager::Instance().SetCurrentMapLight(FixedLightValue);
    BroadcastTriggered();
  }

  int ModifyRouteMoveLightCost(int /*cost*/) override {
    BroadcastTriggered();
    // The incoming cost is ignored, so whatever was worked out before this hook is discarded.
    return 0;
  }

  bool ShouldPreventMapLightReset() override {
    BroadcastTriggered();
    return true;
  }

  bool OnBombHit(Vector2 /*position*/) override {
    LevelManager::Instance().ConsumeCurrentMapLight(IsUpgraded() ? UpgradedBombHitLightCost : BaseBombHitLightCost);
    BroadcastTriggered();
    return false;
  }

 private:
  static constexpr int FixedLightValue = 75;
  static constexpr int BaseBombHitLightCost = 4;
  static constexpr int UpgradedBombHitLightCost = 3;
};

}  // namespace lanternfall
