#pragma once

#include <algorithm>
#include <compare>
#include <cstdlib>

namespace lanternfall {

// A place on the board. Columns count from the left and rows from the top, both from 0.
struct GridPosition {
  int Col = 0;
  int Row = 0;

  // Which square ring around this position holds the other: 0 for itself, 1 for a neighbour.
  int RingOf(GridPosition other) const { return std::max(std::abs(other.Col - Col), std::abs(other.Row - Row)); }

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on the 0 that a defaulted comparison compares with.
  auto operator<=>(const GridPosition&) const = default;
};

// All that the rules know of one cell. A cell is never both revealed and flagged, and a mine's clue
// fields keep their defaults.
struct GridData {
  int Row = 0;
  int Col = 0;
  bool IsMine = false;
  int AdjacentMineCount = 0;
  int RemainingAdjacentMineCount = 0;  // Those that have not exploded.
  bool IsRevealed = false;
  bool IsFlagged = false;  // Changed through `LevelManager::TrySetFlag` alone, which counts the flags.
  int DisplayNumber = 0;
  bool IsCurrentlyEmpty = false;  // Shows no clue, and a flood spreads from it.
  int TotalNeighborCount = 0;
  bool IsNumberHidden = false;  // Shown as "?".
  bool IsHiddenNumberWhite = false;
  int RandomNumberColorKey = -1;  // From 0 up, the clue takes that number's colour.

  GridPosition Position() const { return {Col, Row}; }
  // Covered and without a flag.
  bool IsUntouched() const { return !IsRevealed && !IsFlagged; }
};

}  // namespace lanternfall
