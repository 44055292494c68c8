#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win battles without using up a consumable.
class NotUseItemTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& battle) override {
    if (!battle.HasItemConsumed) AddProgress(1);
  }
};

}  // namespace lanternfall
