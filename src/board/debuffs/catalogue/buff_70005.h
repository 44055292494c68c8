/*
 * Multiplies the mine count and rounds up, so even a single mine becomes two while zero stays
 * zero.
 */
#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "engine/core/math.h"

namespace lanternfall {

// The board holds more mines.
class Buff_70005 final : public BuffBase, public IModifyMineCount {
 public:
  int BuffId() const override { return 70005; }

  int ModifyMineCount(int count) override {
    if (IsSealed()) return count;
    // 20 mines become 22.3 and so 23; upgraded, 24.3 and so 25.
    return CeilToInt((IsUpgraded() ? UpgradedMineMultiplier : BaseMineMultiplier) * static_cast<float>(count));
  }

 private:
  static constexpr float BaseMineMultiplier = 1.115f;
  static constexpr float UpgradedMineMultiplier = 1.215f;
};

}  // namespace lanternfall
