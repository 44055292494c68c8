#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win battles without placing a flag by hand.
class TotalNoFlagPassLevelTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& battle) override {
    if (!battle.HasManualFlagPlaced) AddProgress(1);
  }
};

}  // namespace lanternfall
