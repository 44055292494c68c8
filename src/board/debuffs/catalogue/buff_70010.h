/*
 * Caps the flags at a share of the mines, which `BuffManager` combines with other limits by taking
 * the smallest.
 */
#pragma once

#include <algorithm>

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "engine/core/math.h"

namespace lanternfall {

// There are fewer flags than mines.
class Buff_70010 final : public BuffBase, public ILimitFlagCount {
 public:
  int BuffId() const override { return 70010; }

  bool ShouldLimitFlagCount() const override { return !IsSealed(); }

  int GetMaxFlagCount(int mineCount) const override {
    if (IsSealed()) return mineCount;
    // Rounds down: 13 mines allow 10 flags, or 7 when upgraded, and a single mine allows none.
    return std::max(FloorToInt((IsUpgraded() ? UpgradedFlagRate : BaseFlagRate) * static_cast<float>(mineCount)), 0);
  }

 private:
  static constexpr float BaseFlagRate = 0.8f;
  static constexpr float UpgradedFlagRate = 0.6f;
};

}  // namespace lanternfall
