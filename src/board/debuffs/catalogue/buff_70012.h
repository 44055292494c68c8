/*
 * Takes light once per bomb hit, reading seal and upgrade at that moment; three explosions cost 12
 * light, or 15 when upgraded.
 */
#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "run/level_manager.h"

namespace lanternfall {

// Every mine that explodes costs light.
class Buff_70012 final : public BuffBase, public IOnBuffBombHit {
 public:
  int BuffId() const override { return 70012; }
  // Ignores the seal, which only the hit itself tests.
  int LightCost() const { return IsUpgraded() ? UpgradedLightCost : BaseLightCost; }

  void OnBuffBombHit() override {
    if (!IsSealed()) LevelManager::Instance().ConsumeCurrentMapLight(LightCost());
  }

 private:
  static constexpr int BaseLightCost = 4;
  static constexpr int UpgradedLightCost = 5;
};

}  // namespace lanternfall
