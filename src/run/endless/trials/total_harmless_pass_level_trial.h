#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win battles without taking damage.
class TotalHarmlessPassLevelTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& battle) override {
    if (battle.IsHarmless) AddProgress(1);
  }
};

}  // namespace lanternfall
