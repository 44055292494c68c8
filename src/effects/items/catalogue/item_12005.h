/*
 * Gives two blue health, or one when downgraded, and plays the potion sound. It keeps the default
 * CanUse, so the blue health already held does not prevent its use.
 */
#pragma once

#include "effects/items/item_base.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

// A potion of blue health.
class Item_12005 final : public ItemBase {
 public:
  int ItemId() const override { return 12005; }

  void Use() override {
    LevelManager::Instance().AddBlueHp(GetDowngradedValue(BlueHpAmount, DowngradedBlueHpAmount));
    MusicManager::Instance().PlayOnceShotSound("喝药水");
  }

 private:
  static constexpr int BlueHpAmount = 2;
  static constexpr int DowngradedBlueHpAmount = 1;
};

}  // namespace lanternfall
