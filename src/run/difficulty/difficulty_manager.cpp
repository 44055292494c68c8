/*
 * Keeps the effects of the active levels and runs game values through them.
 * RefreshActiveDifficulties must be called first to build the list; until then every trigger
 * leaves its input as it is. Each trigger picks the effects that implement its hook and applies
 * them from the lowest level up.
 */
#include "run/difficulty/difficulty_manager.h"

#include <algorithm>

#include "run/difficulty/difficulty_effect_factory.h"

namespace lanternfall {

void DifficultyManager::RefreshActiveDifficulties(int currentDifficultyLevel) {
  // Cleared first, so a repeated refresh does not apply a level twice.
  ResetRuntimeState();
  // A level of 0 or less gives no effects, and level 10 gives the same eight as level 8.
  for (int level = 1; level <= currentDifficultyLevel; ++level) {
    auto effect = DifficultyEffectFactory::Create(level);
    if (!effect) break;
    _activeEffects.push_back(std::move(effect));
  }
}

// Casts sideways from the base to an unrelated interface, which gives null when the effect lacks
// it. The pointers are borrowed and become invalid once the effects are reset.
template <class Hook>
std::vector<const Hook*> DifficultyManager::Implementers() const {
  std::vector<const Hook*> hooks;
  for (const auto& effect : _activeEffects) {
    if (const auto* hook = dynamic_cast<const Hook*>(effect.get())) hooks.push_back(hook);
  }
  return hooks;
}

// Passes each result on to the next hook. With 20 mines at level 3, only level 1 has the hook, so
// 22.3 is rounded up to 23.
template <class Hook>
int DifficultyManager::Fold(int (Hook::*modify)(int) const, int value) const {
  for (const Hook* hook : Implementers<Hook>()) value = (hook->*modify)(value);
  return value;
}

int DifficultyManager::TriggerModifyMineCount(int count) const {
  return Fold(&IModifyDifficultyMineCount::ModifyMineCount, count);
}

int DifficultyManager::TriggerModifyMapWidth(int width) const {
  return Fold(&IModifyDifficultyMapWidth::ModifyMapWidth, width);
}

int DifficultyManager::TriggerModifyMapHeight(int height) const {
  return Fold(&IModifyDifficultyMapHeight::ModifyMapHeight, height);
}

// Written out because Fold only takes hooks with a single int argument.
int DifficultyManager::TriggerModifyNewRouteNodeCount(NodeType nodeType, int count, int mapFloor) const {
  for (const auto* hook : Implementers<IModifyDifficultyNewRouteNodeCount>()) {
    count = hook->ModifyNewRouteNodeCount(nodeType, count, mapFloor);
  }
  return count;
}

void DifficultyManager::TriggerModifySpoilsBeforeRelics(std::vector<SpoilEntry>& spoils) const {
  for (const auto* hook : Implementers<IModifyDifficultySpoilsBeforeRelics>()) hook->ModifySpoilsBeforeRelics(spoils);
}

void DifficultyManager::TriggerPostProcessSpoils(std::vector<SpoilEntry>& spoils, SeededRandom& random) const {
  for (const auto* hook : Implementers<IPostProcessDifficultySpoils>()) hook->PostProcessSpoils(spoils, random);
}

int DifficultyManager::TriggerModifyRelicUpgradeBaseCost(int baseCost) const {
  return Fold(&IModifyDifficultyRelicUpgradeBaseCost::ModifyRelicUpgradeBaseCost, baseCost);
}

int DifficultyManager::TriggerModifyBuffCount(int count) const {
  return Fold(&IModifyDifficultyBuffCount::ModifyBuffCount, count);
}

// Each call adds the relic again, so call it once per run.
void DifficultyManager::TriggerApplyInitialRelics() const {
  for (const auto* hook : Implementers<IApplyInitialDifficultyRelics>()) hook->ApplyInitialRelics();
}

// False when no active effect has the hook.
bool DifficultyManager::TriggerUpgradeBuffs() const {
  return std::ranges::any_of(Implementers<IUpgradeDifficultyBuffs>(), &IUpgradeDifficultyBuffs::ShouldUpgradeBuffs);
}

}  // namespace lanternfall
