#pragma once

#include <optional>
#include <vector>

namespace lanternfall {

// What a player knows of a board. Covered cells are numbered from 0.
struct MinePuzzle {
  struct Clue {
    std::vector<int> Cells;
    int Mines = 0;
  };

  int CellCount = 0;
  std::vector<Clue> Clues;
  // None while a curse hides the counter.
  std::optional<int> MinesLeft;
};

// For each cell the chance that it holds a mine: exactly 0 or 1 where the clues prove it, and otherwise
// an estimate that lies strictly between.
std::vector<double> EstimateMineChances(const MinePuzzle& puzzle);

}  // namespace lanternfall
