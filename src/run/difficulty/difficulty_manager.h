#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton_manager.h"
#include "run/difficulty/difficulty_effect_base.h"

namespace lanternfall {

// Applies the rules of the run's difficulty level. Levels stack: level n has the effects of levels 1 to n.
class DifficultyManager final : public SingletonManager<DifficultyManager> {
 public:
  void RefreshActiveDifficulties(int currentDifficultyLevel);
  void ResetRuntimeState() { _activeEffects.clear(); }

  int TriggerModifyMineCount(int count) const;
  int TriggerModifyMapWidth(int width) const;
  int TriggerModifyMapHeight(int height) const;
  int TriggerModifyNewRouteNodeCount(NodeType nodeType, int count, int mapFloor) const;
  void TriggerModifySpoilsBeforeRelics(std::vector<SpoilEntry>& spoils) const;
  void TriggerPostProcessSpoils(std::vector<SpoilEntry>& spoils, SeededRandom& random) const;
  int TriggerModifyRelicUpgradeBaseCost(int baseCost) const;
  int TriggerModifyBuffCount(int count) const;
  void TriggerApplyInitialRelics() const;
  bool TriggerUpgradeBuffs() const;

 private:
  template <class Hook>
  std::vector<const Hook*> Implementers() const;
  template <class Hook>
  int Fold(int (Hook::*modify)(int) const, int value) const;

  std::vector<std::unique_ptr<DifficultyEffectBase>> _activeEffects;  // From level 1 up.
};

}  // namespace lanternfall
