#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"

namespace lanternfall {

// A clue counts its safe neighbours in place of its mines.
class Buff_70003 final : public BuffBase, public IModifyDisplayNumber {
 public:
  int BuffId() const override { return 70003; }

  bool ShouldModifyDisplayNumber() const override { return !IsSealed(); }
  int ModifyDisplayNumber(int adjacentMines, int totalNeighbors) const override {
    return totalNeighbors - adjacentMines;
  }
};

}  // namespace lanternfall
