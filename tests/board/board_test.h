/*
 * Gives board tests a running level, ways to lay out and play a board, and a text picture of what
 * its cells show. SetUp starts the run, evens out the health and counts wins and losses from their
 * events. A test then typically sets a curse or boss, lays a picture, acts through Reveal and
 * Flag, and compares Shown, DamageTaken or CountCells with what it expects. The helpers are mostly
 * static and work on the managers' shared instances, so the order of calls matters: a curse that
 * changes how a board is built must be in place before the board.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "engine/core/lists.h"
#include "engine/text/text.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "support/rules_test.h"

namespace lanternfall {

// A fresh run with health to spare, and boards drawn as text.
class BoardTest : public RulesTest {
 protected:
  using Picture = std::vector<std::string>;

  enum class Form { Base, Upgraded, Sealed };

  static constexpr int FullHp = 30;

  // A reveal at (1, 0) leaves `OpenedMeadow`.
  static inline const Picture Meadow{"-----",  //
                                     "-----",  //
                                     "---x-",  //
                                     "x----"};
  // The flood stops at clues. The cell at (4, 2) is safe, but the open cells that it touches are
  // the clues at (3, 1) and (4, 1), so it stays covered.
  static inline const Picture OpenedMeadow{".....",  //
                                           "..111",  //
                                           "111##",  //
                                           "#####"};

  // Two mines side by side with two more on their diagonals, and one safe cell walled in at (5, 4).
  static inline const Picture Fuse{"------",  //
                                   "------",  //
                                   "xx----",  //
                                   "--x-xx",  //
                                   "-x--x-"};

  void SetUp() override {
    RulesTest::SetUp();
    StartRun();
    // The difference brings the maximum to exactly 30, whatever the run starts with, so that
    // DamageTaken counts from zero after the healing.
    Level().AddMaxHp(FullHp - Level().PlayerMaxHp());
    Level().Heal(FullHp);
    On<GameWinArgs>([this](const GameWinArgs&) { ++_wins; });
    On<GameLoseArgs>([this](const GameLoseArgs&) { ++_losses; });
  }

  static BuffManager& Buffs() { return BuffManager::Instance(); }
  static GameController& Board() { return *Level().GameController(); }
  static MapCreator& Map() { return *Level().MapCreator(); }
  static Grid& At(int col, int row) { return *Handle(Map().GetGrid(col, row)); }
  static int DamageTaken() { return FullHp - Level().PlayerHp(); }
  // From 30 health this deals 29.
  static void LeaveOneHp() { Level().TakeDamage(Level().PlayerHp() - 1); }

  static void BuildBoard(int width, int height, int mineCount) {
    Map().SetDimensions(width, height);
    Board().SetMineCount(mineCount);
    Map().CreateMap();
  }

  // With a mine at every "x", and no other.
  static void Lay(const Picture& picture) {
    BuildBoard(CountOf(picture[0]), CountOf(picture), 0);
    // Pictures are indexed by row first: the cell (3, 2) is picture[2][3].
    for (Grid* grid : Map().Grids()) grid->Data().IsMine = picture[grid->Data().Row][grid->Data().Col] == 'x';
  }

  static bool Reveal(int col, int row) { return Board().HandleReveal(At(col, row), true); }
  static void Flag(int col, int row) { Board().HandleFlag(At(col, row)); }

  // A position off the board, such as {-1, -1}, spares no cell.
  static void RevealSafeCellsExcept(GridPosition spared) {
    for (Grid* grid : Map().Grids()) {
      // Passes false where Reveal passes true, so that boss tests can open cells without moving
      // the boss's counter.
      if (!grid->Data().IsMine && grid->Data().Position() != spared) Board().HandleReveal(*grid, false);
    }
  }

  // In place of any other.
  static void Curse(int buffId, Form form = Form::Base) {
    Buffs().ClearBuffs();
    Buffs().DebugAddBuff(buffId);
    // The result is used unchecked, so the id must be one that DebugAddBuff accepts.
    Buffs().TryGetBuff(buffId)->SetUpgraded(form != Form::Base);
    Buffs().TryGetBuff(buffId)->SetSealed(form == Form::Sealed);
  }

  template <class Test>
  static int CountCells(Test test) {
    // Through std::invoke the test may be a lambda or a pointer to a member, such as
    // &GridData::IsMine.
    return static_cast<int>(
        std::ranges::count_if(Map().Grids(), [&](const Grid* grid) { return std::invoke(test, grid->Data()); }));
  }

  // What the cells' views show: "#" covered, "F" flagged, "." empty, "*" exploded, or the clue.
  static Picture Shown() {
    // Starts out blank, so a cell that was taken off the board shows as a space.
    Picture picture(Map().Height(), std::string(Map().Width(), ' '));
    for (const Grid* grid : Map().Grids()) picture[grid->Data().Row][grid->Data().Col] = LookOf(*grid);
    return picture;
  }

  static Text& LabelOf(const Grid& grid) { return *grid.GetNode().Find("Number")->GetComponent<Text>(); }

  // The effects of that class that are out of their pool.
  template <class Widget>
  static std::vector<Widget*> Showing() {
    std::vector<Widget*> widgets = Scene::World().GetComponentsInChildren<Widget>();
    // The search also finds widgets that lie inactive in their pool.
    std::erase_if(widgets, [](const Widget* widget) { return !widget->IsActiveInScene(); });
    return widgets;
  }

  int _wins = 0;
  int _losses = 0;

 private:
  static char LookOf(const Grid& grid) {
    // The order decides: a flag hides what is below it, and a label goes before the state. A
    // smudged clue therefore reads "?".
    if (grid.GetNode().Find("Flag")->IsActiveSelf()) return 'F';
    if (LabelOf(grid).IsActiveSelf()) return LabelOf(grid).GetText().at(0);
    return grid.State() == GridState::Normal ? '#' : grid.State() == GridState::Exploded ? '*' : '.';
  }
};

}  // namespace lanternfall
