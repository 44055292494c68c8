#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win battles of any kind.
class PassLevelTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& /*battle*/) override { AddProgress(1); }
};

}  // namespace lanternfall
