#pragma once

#include <algorithm>

#include "effects/relics/relic_base.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// Keeps the cells around a battle's first reveal free of mines. Every run starts with it.
class Relic_11031 final : public RelicBase, public IModifyFirstClickSafeRadius {
 public:
  int RelicId() const override { return 11031; }

  int ModifyFirstClickSafeRadius(int radius) override {
    BroadcastTriggered();
    return std::max(radius, SafeRadius);
  }

 private:
  static constexpr int SafeRadius = 1;
};

}  // namespace lanternfall
