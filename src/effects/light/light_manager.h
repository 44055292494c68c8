#pragma once

#include <memory>
#include <vector>

#include "effects/light/light_effect_base.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Holds the light level of the last light value that it was given, and applies it to battle spoils.
class LightManager final : public SingletonManager<LightManager> {
 public:
  void Shutdown() override;
  void ResetRuntimeState();

  void RefreshActiveLight(int lightValue);
  void TriggerModifySpoils(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random);

 private:
  std::unique_ptr<LightEffectBase> _activeEffect;
};

}  // namespace lanternfall
