#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"

namespace lanternfall {

// Hides the count of mines; upgraded, the player's health too.
class Buff_70007 final : public BuffBase, public IHideBattleHudInfo {
 public:
  int BuffId() const override { return 70007; }

  bool ShouldHideBoomCount() const override { return !IsSealed(); }
  bool ShouldHideHealthInfo() const override { return !IsSealed() && IsUpgraded(); }
};

}  // namespace lanternfall
