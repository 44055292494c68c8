#pragma once

#include "playtest/driver.h"

// Steps through the beginning and the end of a run. Each ends with the game settled.
namespace lanternfall {

void TapDialogue(Driver& driver);
// Reads the dialogue on screen to its end, and gives the answer of that index to every question.
void PlayDialogue(Driver& driver, size_t answer);

// Does what the tutorial's present hint asks for.
void AnswerTutorialStep(Driver& driver);

// These two look at the hidden mines.
void StepOnMinesUntilDead(Driver& driver);
// From the route map of a normal run: goes straight to the last boss and beats it.
void WinLastBattle(Driver& driver);

}  // namespace lanternfall
