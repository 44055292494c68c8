#pragma once

#include "engine/core/callback.h"

namespace lanternfall {

// A step that a relic or a consumable repeats on the board while the player watches.
struct BoardSequence {
  int StepCount = 0;
  float FirstStepDelay = 0;
  float StepInterval = 0;
  float EndDelay = 0;
  Action Step;
};

// Refuses taps until the sequence is over. No step runs inside this call. A win, a death or leaving the battle ends
// the sequence, and the taps then stay as that left them.
void PlayBoardSequence(BoardSequence sequence);

}  // namespace lanternfall
