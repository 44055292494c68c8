/*
 * Gives one shield, or one blue health when downgraded, and plays the potion sound. It keeps the
 * default CanUse, so neither amount already held prevents its use.
 */
#pragma once

#include "effects/items/item_base.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

// A potion of shield. Downgraded, it gives blue health.
class Item_12003 final : public ItemBase {
 public:
  int ItemId() const override { return 12003; }

  void Use() override {
    // Asked at the moment of use, so a downgrade set or lifted since the last use counts.
    if (IsDowngraded()) {
      LevelManager::Instance().AddBlueHp(DowngradedBlueHpAmount);
    } else {
      LevelManager::Instance().AddShield(ShieldAmount);
    }
    MusicManager::Instance().PlayOnceShotSound("喝药水");
  }

 private:
  static constexpr int ShieldAmount = 1;
  static constexpr int DowngradedBlueHpAmount = 1;
};

}  // namespace lanternfall
