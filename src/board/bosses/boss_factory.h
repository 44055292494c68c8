#pragma once

#include <memory>

#include "board/bosses/boss_base.h"

namespace lanternfall {

// Makes a boss from its id.
class BossFactory {
 public:
  BossFactory() = delete;

  // Null, with a warning, for an id that has no class.
  static std::shared_ptr<BossBase> Create(int bossId);
};

}  // namespace lanternfall
