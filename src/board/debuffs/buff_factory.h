#pragma once

#include <memory>

#include "board/debuffs/buff_base.h"

namespace lanternfall {

// Makes a debuff from its id.
class BuffFactory {
 public:
  BuffFactory() = delete;

  // Null, with a warning, for an id that has no class.
  static std::shared_ptr<BuffBase> Create(int buffId);
  static bool IsRegistered(int buffId);
};

}  // namespace lanternfall
