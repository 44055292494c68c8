#pragma once

#include "data/node_type.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Holds the trial of each slot of an endless run and tells them what happens. Outside one, it ignores everything.
class EndlessTrialManager final : public SingletonManager<EndlessTrialManager> {
 public:
  void ResetRuntimeState();
  void RefreshRuntimeFromSaveData();

  void NotifyBattleWon(NodeType nodeType, bool isHarmless, bool hasManualFlagPlaced, bool hasItemConsumed,
                       int defeatedCurseCount);
  void NotifyBattleLost();
  void NotifyDamageTaken(int amount);
  void NotifyItemConsumed(int itemId, int count);
  void NotifyBarRest(bool isLightRestore);
};

}  // namespace lanternfall
