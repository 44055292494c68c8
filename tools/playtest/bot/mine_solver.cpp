/*
 * Works out how likely each covered cell is to hide a mine. Cells that share clues, directly or
 * through other cells, form a group, and LayoutCounter goes through the layouts of a group that
 * satisfy its clues, adding up a weight for each cell as mine and as safe. EstimateMineChances
 * asks for the cells one by one, then spreads the mines not yet accounted for over the cells that
 * touch no clue.
 */
#include "playtest/bot/mine_solver.h"

#include <algorithm>
#include <numeric>

#include "engine/core/lists.h"

namespace lanternfall {
namespace {

constexpr double UsualDensity = 0.18;
// Keeps a mere estimate off exactly 0 and 1, which stand for proof.
constexpr double Doubt = 1e-6;

// Tries every way to lay mines on the cells that the clues tie together, one such group at a time.
class LayoutCounter {
 public:
  // A layout's weight is relative to one with no mines, so each mine multiplies it by density / (1
  // - density). A density of 0.2 gives 0.25.
  LayoutCounter(const MinePuzzle& puzzle, double density)
      : _puzzle(puzzle),
        _mineOdds(density / (1 - density)),
        _cluesOfCell(puzzle.CellCount),
        _isGrouped(puzzle.CellCount),
        _isMine(puzzle.CellCount),
        _weightAsMine(puzzle.CellCount),
        _weightAsSafe(puzzle.CellCount) {
    for (int clue = 0; clue < CountOf(puzzle.Clues); ++clue) {
      for (const int cell : puzzle.Clues[clue].Cells) _cluesOfCell[cell].push_back(clue);
      _progress.push_back({puzzle.Clues[clue].Mines, CountOf(puzzle.Clues[clue].Cells)});
    }
  }

  // None for a cell that touches no clue.
  std::optional<double> ChanceOf(int cell) {
    if (_cluesOfCell[cell].empty()) return std::nullopt;
    // One count fills in the weights of the whole group, so later cells of the group only read
    // them.
    if (!_isGrouped[cell]) CountGroupOf(cell);
    const double total = _weightAsMine[cell] + _weightAsSafe[cell];
    // No weight at all means that the count was given up or that no layout fits the clues.
    if (total == 0) return ChanceFromSingleClues(cell);
    const double chance = _weightAsMine[cell] / total;
    return _weightAsMine[cell] == 0 || _weightAsSafe[cell] == 0 ? chance : std::clamp(chance, Doubt, 1 - Doubt);
  }

 private:
  struct Progress {
    int MinesToLay;
    int CellsToDecide;
  };

  // A group with more ways than this is judged clue by clue.
  static constexpr int StepLimit = 300'000;

  void CountGroupOf(int first) {
    _group = {first};
    _isGrouped[first] = true;
    // The group grows while it is walked, so this goes by index; push_back could invalidate an
    // iterator.
    for (size_t i = 0; i < _group.size(); ++i) {
      for (const int clue : _cluesOfCell[_group[i]]) {
        for (const int cell : _puzzle.Clues[clue].Cells) {
          if (!_isGrouped[cell]) _group.push_back(cell);
          _isGrouped[cell] = true;
        }
      }
    }

    _stepsLeft = StepLimit;
    // Take odds of 0.25 and one mine each among cells {0, 1} and {1, 2}. A mine on 1 alone weighs
    // 0.25, mines on 0 and 2 weigh 0.0625, so cell 1 has a chance of 0.25 / 0.3125 = 0.8.
    Lay(0, 1);
    if (_stepsLeft > 0) return;
    // A count cut short would favour the layouts tried first, so its weights are wiped.
    for (const int cell : _group) _weightAsMine[cell] = _weightAsSafe[cell] = 0;
  }

  void Lay(size_t index, double weight) {
    if (--_stepsLeft <= 0) return;
    if (index == _group.size()) {
      for (const int cell : _group) (_isMine[cell] ? _weightAsMine : _weightAsSafe)[cell] += weight;
      return;
    }

    const int cell = _group[index];
    for (const int mines : {0, 1}) {
      bool fits = true;
      // Goes through all the clues even after one fails, because the loop below undoes every one
      // of them.
      for (const int clue : _cluesOfCell[cell]) {
        Progress& progress = _progress[clue];
        progress = {progress.MinesToLay - mines, progress.CellsToDecide - 1};
        fits &= progress.MinesToLay >= 0 && progress.MinesToLay <= progress.CellsToDecide;
      }
      _isMine[cell] = mines;
      if (fits) Lay(index + 1, mines ? weight * _mineOdds : weight);
      for (const int clue : _cluesOfCell[cell]) {
        _progress[clue] = {_progress[clue].MinesToLay + mines, _progress[clue].CellsToDecide + 1};
      }
    }
  }

  double ChanceFromSingleClues(int cell) const {
    double worst = 0;
    for (const int index : _cluesOfCell[cell]) {
      const MinePuzzle::Clue& clue = _puzzle.Clues[index];
      if (clue.Mines <= 0) return 0;
      // The most alarming clue decides: 2 mines in 5 cells and 1 in 2 give 0.5.
      worst = std::max(worst, static_cast<double>(clue.Mines) / CountOf(clue.Cells));
    }
    return std::min(worst, 1.0);
  }

  const MinePuzzle& _puzzle;
  double _mineOdds;
  std::vector<std::vector<int>> _cluesOfCell;
  std::vector<Progress> _progress;
  std::vector<bool> _isGrouped;
  std::vector<int> _isMine;
  std::vector<double> _weightAsMine;
  std::vector<double> _weightAsSafe;
  std::vector<int> _group;
  int _stepsLeft = 0;
};

}  // namespace

std::vector<double> EstimateMineChances(const MinePuzzle& puzzle) {
  const double density = puzzle.MinesLeft ? 1.0 * *puzzle.MinesLeft / std::max(puzzle.CellCount, 1) : UsualDensity;
  // The clamp keeps the odds of a mine between 1/19 and 1, so no layout's weight starts out as
  // zero or infinite.
  LayoutCounter counter(puzzle, std::clamp(density, 0.05, 0.5));

  std::vector<double> chances(puzzle.CellCount);
  std::vector<int> unclued;
  for (int cell = 0; cell < puzzle.CellCount; ++cell) {
    const std::optional<double> chance = counter.ChanceOf(cell);
    chances[cell] = chance.value_or(0);
    if (!chance) unclued.push_back(cell);
  }

  // The mines that the clues do not account for lie somewhere among the rest.
  const double accountedFor = std::accumulate(chances.begin(), chances.end(), 0.0);
  for (const int cell : unclued) {
    // With 10 mines left, 7 accounted for and 12 cells without a clue, each gets 3 / 12 = 0.25.
    // The estimates may add up to more than the counter shows, so the result is clamped.
    const double chance = puzzle.MinesLeft ? (*puzzle.MinesLeft - accountedFor) / CountOf(unclued) : UsualDensity;
    chances[cell] = std::clamp(chance, Doubt, 1 - Doubt);
  }
  return chances;
}

}  // namespace lanternfall
