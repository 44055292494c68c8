#pragma once

#include "run/level_manager.h"

namespace lanternfall {

// Tops the shield up, so that a test is about the road and not about the luck of a guess. Always true,
// to lead the bot's stopping test.
inline bool KeepAlive() {
  LevelManager& level = LevelManager::Instance();
  if (level.HasRunInProgress() && !level.IsDead() && level.PlayerShield() < 10) level.AddShield(10);
  return true;
}

}  // namespace lanternfall
