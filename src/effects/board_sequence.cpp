#include "effects/board_sequence.h"

#include <utility>

#include "board/game_controller.h"
#include "engine/async/wait.h"
#include "run/level_manager.h"

namespace lanternfall {

namespace {

// The routine belongs to the board, which stops it on a win, on an exit and before the next battle.
Task<> RunBoardSequence(GameController& board, BoardSequence sequence) {
  for (int step = 0; step < sequence.StepCount; ++step) {
    co_await WaitSeconds(step == 0 ? sequence.FirstStepDelay : sequence.StepInterval);
    if (board.IsBattleOver()) co_return;
    sequence.Step();
  }
  if (sequence.EndDelay > 0) co_await WaitSeconds(sequence.EndDelay);
  if (!board.IsBattleOver()) LevelManager::Instance().SetCanStartBattle(true);
}

}  // namespace

void PlayBoardSequence(BoardSequence sequence) {
  LevelManager& run = LevelManager::Instance();
  run.SetCanStartBattle(false);
  RunBoardSequence(*run.GameController(), std::move(sequence));
}

}  // namespace lanternfall
