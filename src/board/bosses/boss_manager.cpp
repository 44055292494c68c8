/*
 * Makes and drops the battle's boss and forwards board events to it. SyncBoss compares the boss
 * the level asks for with the active one and clears the old one before making another. The two
 * triggers reach only a boss that implements their hook.
 */
#include "board/bosses/boss_manager.h"

#include "board/bosses/boss_factory.h"
#include "data/save/save_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

void BossManager::Shutdown() {
  ResetRuntimeState();
  SingletonManager::Shutdown();
}

void BossManager::SyncBoss() {
  const int bossId = LevelManager::Instance().GetCurrentBossIdForBattle();
  const bool hasBoss = bossId > 0 && IsBattleNodeActive();
  if (hasBoss && bossId == ActiveBossId()) return;

  ResetRuntimeState();
  if (hasBoss) _activeBoss = BossFactory::Create(bossId);
  if (const auto boss = _activeBoss) {
    SaveManager::Instance().UnlockHandbookBoss(bossId);
    boss->Init();
  }
}

void BossManager::ResetRuntimeState() {
  // This copy keeps the boss alive to the end of the function. _activeBoss is emptied last, so
  // ActiveBoss still answers with it while Clear runs.
  const auto boss = _activeBoss;
  if (!boss) return;
  boss->Clear();
  boss->EndOwnedWork();
  _activeBoss = nullptr;
}

bool BossManager::IsBattleNodeActive() {
  const LevelManager& level = LevelManager::Instance();
  if (!level.HasActiveNewRouteNode(NodeType::Boss)) return false;
  return level.IsEndlessMode() ? level.IsEndlessSpecialBossMap() : level.CurrentMapId() == LevelManager::MaxMapId;
}

void BossManager::TriggerPlayerAction() {
  // The cast gives null for no boss or one without the hook. The result shares ownership, so a
  // boss whose strike ends the battle lives until its call returns.
  if (const auto hook = std::dynamic_pointer_cast<IOnPlayerAction>(_activeBoss)) hook->OnPlayerAction();
}

void BossManager::TriggerMapCreated() {
  if (const auto hook = std::dynamic_pointer_cast<IOnBossMapCreated>(_activeBoss)) hook->OnBossMapCreated();
}

}  // namespace lanternfall
