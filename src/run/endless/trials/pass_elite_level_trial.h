/*
 * Counts one for a won battle whose node type is SpecialBattle, and ignores other wins.
 */
#pragma once

#include "run/endless/endless_trial_base.h"

namespace lanternfall {

// Win elite battles.
class PassEliteLevelTrial final : public EndlessTrialBase {
 public:
  void OnBattleWon(const WonBattle& battle) override {
    if (battle.NodeType == NodeType::SpecialBattle) AddProgress(1);
  }
};

}  // namespace lanternfall
