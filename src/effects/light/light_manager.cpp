/*
 * Keeps one effect at a time, replaced at each refresh, and passes spoils to it only if it
 * implements IModifyLightSpoils.
 */
#include "effects/light/light_manager.h"

#include "effects/light/light_effect_factory.h"

namespace lanternfall {

void LightManager::Shutdown() {
  ResetRuntimeState();
  SingletonManager::Shutdown();
}

void LightManager::ResetRuntimeState() {
  if (_activeEffect) _activeEffect->Clear();
  _activeEffect.reset();
}

void LightManager::RefreshActiveLight(int lightValue) {
  ResetRuntimeState();
  _activeEffect = LightEffectFactory::Create(lightValue);
  _activeEffect->Init();
}

void LightManager::TriggerModifySpoils(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) {
  // Casting a null pointer gives null, so before the first refresh or after a reset the spoils
  // stay unchanged.
  if (auto* hook = dynamic_cast<IModifyLightSpoils*>(_activeEffect.get())) hook->ModifySpoils(spoils, mapFloor, random);
}

}  // namespace lanternfall
