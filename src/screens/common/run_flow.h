#pragma once

// The ways into and out of a normal run that several screens share.
namespace lanternfall {

// From the main menu, behind the doors. A negative level keeps the stored one. The very first run opens with the
// dialogue.
void StartRunFromMenu(int difficultyLevel = -1);

// The HUD and the initial reward of a run that has just been started.
void ShowRunOpening();

// Turns the clock back, then replaces the run's screens with its result.
void ShowResultAfterClock();

}  // namespace lanternfall
