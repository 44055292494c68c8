#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win against curses: each one in a battle counts.
class DefeatCurseTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& battle) override { AddProgress(battle.DefeatedCurseCount); }
};

}  // namespace lanternfall
