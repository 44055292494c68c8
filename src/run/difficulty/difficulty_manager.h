#pragma once

#include <vector>

#include "data/node_type.h"
#include "data/save/run_records.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class SeededRandom;

// Applies the rules of the run's difficulty level. Levels stack: level n has the effects of levels 1 to n.
class DifficultyManager final : public SingletonManager<DifficultyManager> {
 public:
  void RefreshActiveDifficulties(int currentDifficultyLevel);
  void ResetRuntimeState();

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
};

}  // namespace lanternfall
