/*
 * Gives tests of the endless run shortcuts to the current endless record and to the suffering and
 * trial managers, and steps to drive a run. A run must be started first; beating its boss leaves
 * sufferings pending, and one of them can then be taken.
 */
#pragma once

#include "data/tables/tb_helper.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "support/rules_test.h"

namespace lanternfall {

class EndlessTest : public RulesTest {
 protected:
  static EndlessSaveData& Endless() { return *Level().CurrentEndlessSaveData(); }
  static EndlessSufferingManager& Sufferings() { return EndlessSufferingManager::Instance(); }
  static EndlessTrialManager& Trials() { return EndlessTrialManager::Instance(); }

  static void StartEndlessRun() { Level().StartNewEndlessRun(true, false); }

  // Leaves the player before the choice of a suffering.
  static void BeatBoss() {
    EnterBattle(NodeType::Boss);
    WinBattle();
    LeaveSpoils();
  }

  static void TakeFirstSuffering() {
    ASSERT_TRUE(Level().SelectPendingEndlessSuffering(Level().GetPendingEndlessSufferingIds().at(0), false));
  }

  void StopAndContinue() {
    Restart();
    Level().PrepareContinueEndlessRun();
  }

  // Takes effect at the next restart.
  void PutTable(const std::string& file, const std::string& rows) {
    // The rows come without brackets, since they are wrapped into one JSON array here.
    PutResource("Tables/" + file + ".json", "[" + rows + "]");
  }
};

}  // namespace lanternfall
