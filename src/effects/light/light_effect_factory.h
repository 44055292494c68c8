#pragma once

#include <memory>

#include "effects/light/light_effect_base.h"

namespace lanternfall {

// Knows which level a light value falls into.
class LightEffectFactory {
 public:
  LightEffectFactory() = delete;

  // Never null: a value beyond either end gets the level at that end.
  static std::unique_ptr<LightEffectBase> Create(int lightValue);
};

}  // namespace lanternfall
