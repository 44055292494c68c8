#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win battles in a row without taking damage.
class ContinuousHarmlessPassLevelTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& battle) override {
    if (battle.IsHarmless) {
      AddProgress(1);
    } else {
      ResetProgress();
    }
  }

  void OnBattleLost() override { ResetProgress(); }
};

}  // namespace lanternfall
