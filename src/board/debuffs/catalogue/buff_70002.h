#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"

namespace lanternfall {

// An explosion spreads to the four cells beside it; upgraded, to all eight.
class Buff_70002 final : public BuffBase, public IBombExplodeChain {
 public:
  int BuffId() const override { return 70002; }

  bool ShouldTriggerBombExplodeChain() const override { return !IsSealed(); }
};

}  // namespace lanternfall
