#pragma once

#include <vector>

#include "board/grid.h"
#include "engine/core/random.h"
#include "playtest/driver.h"

namespace lanternfall {

// Plays a battle by touch, from the clues on the screen and never from the hidden mines.
class BattlePlayer {
 public:
  static constexpr float LongPressSeconds = 0.7f;

  // With the chance `slips`, a move is a random cell next to a clue.
  BattlePlayer(Driver& driver, RandomSource& random, float slips) : _driver(driver), _random(random), _slips(slips) {}

  // False if no cell is left to try, or none can be reached.
  bool Move();

 private:
  struct Candidate {
    Grid* Cell;
    double MineChance;
    bool IsNextToClue;
  };

  static std::vector<Candidate> ReadBoard();
  static Grid* MineThreatenedByEraser(const std::vector<Candidate>& candidates);
  bool UseItemInPlaceOfGuessing();
  bool Reveal(Grid& grid) { return Touch(grid, false); }
  bool Flag(Grid& grid) { return Touch(grid, true); }
  bool Touch(Grid& grid, bool isFlag);
  bool BringIntoReach(Grid& grid);

  Driver& _driver;
  RandomSource& _random;
  float _slips;
};

}  // namespace lanternfall
