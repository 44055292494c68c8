#pragma once

namespace lanternfall {

// What relics and consumables do to the board. The picks are unseeded, each touched cell shows the picture of
// `itemId`, and without a board nothing happens.
class BoardEffects {
 public:
  BoardEffects() = delete;

  // Mines that are neither flagged nor exploded.
  static int CountHiddenMines();
  // True, with a sound, if a flag was placed. A flag that a limit refuses is lost.
  static bool FlagRandomMines(int count, int itemId);
  // Makes the battle's first reveal if there has been none, and is no action for the boss. It can win the battle.
  static bool RevealRandomSafeCell(int itemId);

  static void PlayRevealSound();
};

}  // namespace lanternfall
