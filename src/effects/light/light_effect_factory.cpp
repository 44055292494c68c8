/*
 * Picks the level for a light value by testing lower bounds from the highest down, so 79 fails the
 * first test and gets LightLevel_50_79.
 */
#include "effects/light/light_effect_factory.h"

#include "effects/light/light_levels.h"

namespace lanternfall {

std::unique_ptr<LightEffectBase> LightEffectFactory::Create(int lightValue) {
  if (lightValue >= 80) return std::make_unique<LightLevel_80_100>();
  if (lightValue >= 50) return std::make_unique<LightLevel_50_79>();
  if (lightValue >= 20) return std::make_unique<LightLevel_20_49>();
  return std::make_unique<LightLevel_0_19>();
}

}  // namespace lanternfall
