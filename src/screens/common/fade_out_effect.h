#pragma once

#include "engine/particles/particle_system.h"

namespace lanternfall {

// Stops an effect and hurries its last particles, so that they are gone with the window that is closing.
inline void FadeOutEffect(ParticleSystem& effect) {
  constexpr float HurriedSpeed = 5;
  effect.SetSimulationSpeed(HurriedSpeed);
  effect.Stop();
}

}  // namespace lanternfall
