/*
 * Heals one health, or gives one blue health when downgraded, and plays the potion sound.
 */
#pragma once

#include "effects/items/item_base.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

// A potion of healing. Downgraded, it gives blue health.
class Item_12004 final : public ItemBase {
 public:
  int ItemId() const override { return 12004; }

  bool CanUse() const override {
    const LevelManager& run = LevelManager::Instance();
    // Healing needs missing health, so the potion is refused at full health. The downgraded one
    // does not heal and may be used even then.
    return IsDowngraded() || run.PlayerHp() < run.PlayerMaxHp();
  }

  void Use() override {
    if (IsDowngraded()) {
      LevelManager::Instance().AddBlueHp(DowngradedBlueHpAmount);
    } else {
      LevelManager::Instance().Heal(HealAmount);
    }
    MusicManager::Instance().PlayOnceShotSound("喝药水");
  }

 private:
  static constexpr int HealAmount = 1;
  static constexpr int DowngradedBlueHpAmount = 1;
};

}  // namespace lanternfall
