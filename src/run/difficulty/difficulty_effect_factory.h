#pragma once

#include <memory>

#include "run/difficulty/difficulty_effect_base.h"

namespace lanternfall {

class DifficultyEffectFactory {
 public:
  DifficultyEffectFactory() = delete;

  // Null for a level that does not exist.
  static std::unique_ptr<DifficultyEffectBase> Create(int difficultyLevel);
};

}  // namespace lanternfall
