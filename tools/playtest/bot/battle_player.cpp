/*
 * Plays one battle move at a time. Move reads the board afresh, turns the visible numbers into
 * clues for the mine solver, and picks a cell by its chance of being a mine. The choice then goes
 * through Touch, which brings the cell into reach and performs the gesture that the input mode
 * asks for. Nothing about the board is kept between moves, so whatever an item or a boss changes
 * is seen on the next one.
 */
#include "playtest/bot/battle_player.h"

#include <map>

#include "board/bosses/boss_110002.h"
#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "engine/core/lists.h"
#include "playtest/bot/gestures.h"
#include "playtest/bot/mine_solver.h"
#include "playtest/game_state.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

// How many of its neighbours a cell says are live mines, flagged or not.
std::optional<int> LiveMinesAround(const GridData& cell, const std::vector<Grid*>& neighbors) {
  // No value means no clue, which is not the same as a clue of 0. A mine that is turned up has no
  // number to read.
  if (!cell.IsRevealed || cell.IsMine) return std::nullopt;
  if (cell.IsCurrentlyEmpty) return 0;
  if (cell.IsNumberHidden) return std::nullopt;
  if (!BuffManager::Instance().HasDisplayNumberModifier()) return cell.DisplayNumber;

  // The mirror's clues count the safe neighbours, and ignore explosions.
  const auto exploded =
      std::ranges::count_if(neighbors, [](Grid* g) { return g->Data().IsRevealed && g->Data().IsMine; });
  // With 8 neighbours, a display of 5 and one exploded mine, 8 - 5 - 1 = 2 live mines are left.
  return CountOf(neighbors) - cell.DisplayNumber - static_cast<int>(exploded);
}

// Asks what a press at this pixel would hit. A button in front of the board, or nothing at all,
// means that the cell is out of reach.
bool IsOnBoardMask(Vector2 pixel) {
  const Node* target = Input::PressTargetAt(Scene::Current().GetViewport().PixelToCanvas(pixel));
  return target && OwnerOf(*target) == "UIGame";
}

}  // namespace

// Flags are left out of the reckoning: somebody else may have put one on a safe cell.
std::vector<BattlePlayer::Candidate> BattlePlayer::ReadBoard() {
  const LevelManager& level = LevelManager::Instance();
  const MapCreator& map = *level.MapCreator();
  std::vector<Candidate> covered;
  std::map<Grid*, int> numberOf;
  for (Grid* grid : map.Grids()) {
    if (grid->Data().IsRevealed) continue;
    // The number is the cell's place in `covered`. Clues refer to cells by it, and the chances
    // come back in the same order.
    numberOf[grid] = CountOf(covered);
    covered.push_back({grid, 0, false});
  }

  MinePuzzle puzzle{CountOf(covered)};
  // While a debuff hides the count, the puzzle goes without it, as a player would. Otherwise the
  // flags are added back, since flagged cells are among the covered ones: 7 remaining and 3 flags
  // make 10.
  if (!BuffManager::Instance().ShouldHideBattleBoomCount())
    puzzle.MinesLeft = level.RemainingBombs() + level.PlacedFlagCount();
  for (Grid* grid : map.Grids()) {
    const std::vector<Grid*> neighbors = map.NeighborsOf(*grid);
    const std::optional<int> mines = LiveMinesAround(grid->Data(), neighbors);
    if (!mines) continue;
    MinePuzzle::Clue clue{{}, *mines};
    for (Grid* neighbor : neighbors) {
      if (neighbor->Data().IsRevealed) continue;
      clue.Cells.push_back(numberOf[neighbor]);
      covered[clue.Cells.back()].IsNextToClue = true;
    }
    // A clue whose neighbours are all turned up has nothing left to tell.
    if (!clue.Cells.empty()) puzzle.Clues.push_back(std::move(clue));
  }

  const std::vector<double> chances = EstimateMineChances(puzzle);
  for (size_t i = 0; i < covered.size(); ++i) covered[i].MineChance = chances[i];
  return covered;
}

Grid* BattlePlayer::MineThreatenedByEraser(const std::vector<Candidate>& candidates) {
  // The cast gives null for any other boss, and also when there is none.
  const auto eraser = std::dynamic_pointer_cast<Boss_110002>(BossManager::Instance().ActiveBoss());
  if (!eraser || eraser->AreaSize() == 0 || !LevelManager::Instance().CanPlaceFlag()) return nullptr;
  const Candidate* mine = FindIf(candidates, [&](const Candidate& candidate) {
    const GridData& cell = candidate.Cell->Data();
    // Only a certain mine without a flag will do. An area size of 3 halves to 1, which takes in
    // the centre and the ring around it.
    return candidate.MineChance == 1 && !cell.IsFlagged &&
           cell.Position().RingOf({eraser->CenterCol(), eraser->CenterRow()}) <= eraser->AreaSize() / 2;
  });
  return mine ? mine->Cell : nullptr;
}

bool BattlePlayer::Move() {
  const LevelManager& level = LevelManager::Instance();
  std::vector<Candidate> candidates = ReadBoard();
  if (candidates.empty()) return false;

  // There is no clue to go by yet, so it takes the covered cell nearest to the middle.
  if (level.GameController()->IsFirstClick()) {
    const GridPosition middle{level.MapCreator()->Width() / 2, level.MapCreator()->Height() / 2};
    const auto distance = [&](const Candidate& candidate) { return candidate.Cell->Data().Position().RingOf(middle); };
    return Reveal(*std::ranges::min(candidates, {}, distance).Cell);
  }

  if (_random.Value() < _slips) {
    std::vector<Candidate> nextToClues = candidates;
    std::erase_if(nextToClues, [](const Candidate& c) { return !c.IsNextToClue || c.Cell->Data().IsFlagged; });
    // If no cell without a flag touches a clue, the slip is dropped and the move is reasoned out
    // as usual.
    if (!nextToClues.empty()) return Reveal(*nextToClues[_random.Range(0, CountOf(nextToClues))].Cell);
  }
  if (Grid* mine = MineThreatenedByEraser(candidates)) return Flag(*mine);

  // A flag that an item or a relic placed is worth believing, until nothing else is left.
  const auto risk = [](const Candidate& c) {
    // A flagged cell with a chance of 0.5 ranks at 0.995, behind every unflagged cell up to 0.99
    // but still ahead of a certain mine. A flagged cell with no risk stays at 0 and may be opened.
    return c.MineChance > 0 && c.Cell->Data().IsFlagged ? 0.99 + c.MineChance / 100 : c.MineChance;
  };
  const Candidate safest = std::ranges::min(candidates, {}, risk);
  // Using an item is the whole move, and the next one reads the board again.
  if (safest.MineChance > 0 && UseItemInPlaceOfGuessing()) return true;
  return Reveal(*safest.Cell);
}

bool BattlePlayer::UseItemInPlaceOfGuessing() {
  constexpr int PaperFlags = 12001;
  constexpr int PaperPlane = 12002;
  constexpr int BluePhial = 12005;
  // At most one item is used, as the first success ends the chain. The phial is tried only when no
  // blue health is left.
  return UseItem(_driver, PaperPlane) || UseItem(_driver, PaperFlags) ||
         (LevelManager::Instance().PlayerBlueHp() == 0 && UseItem(_driver, BluePhial));
}

bool BattlePlayer::Touch(Grid& grid, bool isFlag) {
  if (!BringIntoReach(grid)) return false;
  // A flagged cell gets the flag gesture even when Reveal asked for it.
  isFlag |= grid.Data().IsFlagged;

  const bool hasSwitch = SaveManager::Instance().GetGridClickInputMode() == GridClickInputMode::ClickMeaningSwitch;
  // Once the button has chosen what a tap means, a plain tap does the work. If it cannot be
  // pressed, the long press remains for flags.
  if (hasSwitch && _driver.Press(isFlag ? "@PlantFlagModBtn" : "@FlagModBtn")) isFlag = false;
  if (isFlag) {
    Hold(_driver, PixelOf(grid), LongPressSeconds);
  } else {
    _driver.Tap(PixelOf(grid));
  }
  return true;
}

// Drags the board until the cell is clear of the HUD, and zooms out if dragging is not enough.
bool BattlePlayer::BringIntoReach(Grid& grid) {
  constexpr int Attempts = 6;
  const Viewport& viewport = Scene::Current().GetViewport();
  const Vector2 middle = viewport.CanvasToPixel({});
  const float reach = 300 * viewport.PixelsPerUnit();
  for (int attempt = 0; attempt < Attempts && !IsOnBoardMask(PixelOf(grid)); ++attempt) {
    const Vector2 way = middle - PixelOf(grid);
    // Of the six attempts, the first four drag, the fifth pinches the fingers from `reach` to a
    // quarter of it, and the last drags once more on the smaller board.
    if (attempt == Attempts - 2) {
      Pinch(_driver, middle, reach, reach / 4);
    } else {
      // Moves the cell towards the middle by at most `reach`: at 1200 pixels away and a reach of
      // 300, it covers a quarter of the way. The lower bound of 1 keeps the division from meeting
      // zero.
      Drag(_driver, middle, middle + way * std::min(1.0f, reach / std::max(Length(way), 1.0f)));
    }
  }
  // Asked again, because the last gesture came after the loop's last test.
  return IsOnBoardMask(PixelOf(grid));
}

}  // namespace lanternfall
