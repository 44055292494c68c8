#pragma once

#include <memory>

#include "board/bosses/boss_base.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Holds the battle's boss, if it has one, and tells it what happens on the board.
class BossManager final : public SingletonManager<BossManager> {
 public:
  void Shutdown() override;

  std::shared_ptr<BossBase> ActiveBoss() const { return _activeBoss; }
  // 0 without one.
  int ActiveBossId() const { return _activeBoss ? _activeBoss->BossId() : 0; }

  // Makes the boss match the battle that is about to start. One that already does keeps its state.
  void SyncBoss();
  void ResetRuntimeState();
  // Whether the active node is one on which a boss appears in person.
  static bool IsBattleNodeActive();

  void TriggerPlayerAction();
  void TriggerMapCreated();

 private:
  std::shared_ptr<BossBase> _activeBoss;
};

}  // namespace lanternfall
