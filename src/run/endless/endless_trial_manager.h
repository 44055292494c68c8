#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton_manager.h"
#include "run/endless/endless_trial_base.h"

namespace lanternfall {

struct PlayerItemChangedArgs;

// Holds the trial of each slot of an endless run and tells them what happens. Outside one, it ignores everything.
class EndlessTrialManager final : public SingletonManager<EndlessTrialManager> {
 public:
  void Initialize() override;
  void Shutdown() override;

  // In slot order. A completed trial is replaced on the spot, so keep its slot's index rather than the trial.
  const std::vector<std::shared_ptr<EndlessTrialBase>>& ActiveTrials() const { return _activeTrials; }
  bool HasNewTrials() const;
  void MarkAllTrialsViewed();

  void ResetRuntimeState();
  void RefreshRuntimeFromSaveData();

  void NotifyBattleWon(const WonBattle& battle);
  void NotifyBattleLost();
  void NotifyDamageTaken(int amount);
  void NotifyItemConsumed(int itemId, int count);
  void NotifyBarRest(bool isLightRestore);

  void OnTrialProgressChanged(const EndlessTrialBase& trial, int changedAmount);
  // Pays the reward and draws the slot anew.
  void CompleteTrial(const EndlessTrialBase& trial);
  bool TryCompleteTrialForAd(int slotIndex);

 private:
  static bool IsActive();
  std::shared_ptr<EndlessTrialBase> CreateTrial(const EndlessTrialSlotState& slot);
  void OnPlayerItemChanged(const PlayerItemChangedArgs& change);
  template <class Handler, class... Args>
  void Deliver(Handler handler, const Args&... args);

  std::vector<std::shared_ptr<EndlessTrialBase>> _activeTrials;
};

}  // namespace lanternfall
