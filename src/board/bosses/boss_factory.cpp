/*
 * Picks the boss class by comparing ids; an id without a line here leaves BossManager with no
 * active boss.
 */
#include "board/bosses/boss_factory.h"

#include "board/bosses/boss_110001.h"
#include "board/bosses/boss_110002.h"
#include "engine/core/log.h"

namespace lanternfall {

std::shared_ptr<BossBase> BossFactory::Create(int bossId) {
  if (bossId == 110001) return std::make_shared<Boss_110001>();
  if (bossId == 110002) return std::make_shared<Boss_110002>();
  Log::Warning("[BossFactory] Unregistered boss ID: {}", bossId);
  return nullptr;
}

}  // namespace lanternfall
