#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"

namespace lanternfall {

// Where a relic would keep the first reveal's neighbours safe, at least one of them is a mine.
class Buff_70009 final : public BuffBase, public IWeakenFirstClickSafety {
 public:
  int BuffId() const override { return 70009; }

  bool ShouldWeakenFirstClickSafety() const override { return !IsSealed(); }
};

}  // namespace lanternfall
