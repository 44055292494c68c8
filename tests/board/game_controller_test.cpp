/*
 * Plays battles on the board's logic directly, without screens or fingers, and compares the
 * outcome with pictures of the board. BuildBoard makes a random board whose mines are laid by its
 * first reveal, while Lay sets out a fixed picture. Reveal, Flag and HandleChord then act on
 * cells, and Shown gives the board back as rows of characters. Cells are named column first, but a
 * picture is indexed row first. Chains and effects run on game time, so RunSeconds must pass
 * before their results are checked.
 */
#include "board/board_test.h"
#include "board/effect_widgets/boom_effect.h"
#include "board/effect_widgets/num_tip.h"
#include "board/effect_widgets/relic_normal_effect.h"

namespace lanternfall {
namespace {

using GameControllerTest = BoardTest;

TEST_F(GameControllerTest, LaysCellsOutAroundTheCentreAndRebuildsThemClean) {
  BuildBoard(9, 9, 10);
  // Nine cells span eight steps from -1.4 to 1.4, so their centres lie 0.35 apart, and y falls as
  // the row grows.
  EXPECT_LT(Distance(At(0, 0).WorldPosition(), {-1.4f, 1.4f}), 1e-5f);
  EXPECT_LT(Distance(Map().GetCellWorldPosition(8, 8), {1.4f, -1.4f}), 1e-5f);
  EXPECT_FALSE(Map().GetGrid(-1, 0) || Map().GetGrid(9, 0) || Map().GetGrid(0, 9));

  // In the middle of the ripple, and to a smaller size.
  Flag(0, 0);
  Reveal(4, 4);
  RunSeconds(0.1f);
  BuildBoard(8, 8, 5);
  RunSeconds(0.1f);
  EXPECT_EQ(Shown(), Picture(8, "########"));
  EXPECT_EQ(CountOf(Showing<Grid>()), 64);
  for (const Grid* grid : Map().Grids()) EXPECT_EQ(grid->GetNode().Scale(), Vector2(1));

  Map().RecycleMap();
  EXPECT_TRUE(Showing<Grid>().empty());
}

TEST_F(GameControllerTest, TheFirstRevealLaysTheMinesClearOfTheLampsSquare) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    // The square around (2, 3) takes nine of the 36 cells and leaves 27 for the 20 mines. One
    // round could pass by luck, hence ten.
    BuildBoard(6, 6, 20);
    Reveal(2, 3);
    EXPECT_EQ(CountCells(&GridData::IsMine), 20);
    EXPECT_EQ(Shown()[3][2], '.');
  }
}

TEST_F(GameControllerTest, ACrowdedBoardCountsTheMinesThatFitted) {
  Level().RemoveItem(LevelManager::DefaultRelicId);
  BuildBoard(3, 3, 20);
  Flag(0, 0);
  Reveal(1, 1);
  // Without the relic only the tapped cell stays free, so eight of the 20 mines fit. The counter
  // starts from those eight, less one flag, and opening the single free cell wins.
  EXPECT_EQ(Board().EffectiveMineCount(), 8);
  EXPECT_EQ(Level().RemainingBombs(), 7);
  EXPECT_EQ(_wins, 1);
}

TEST_F(GameControllerTest, AFloodStopsAtCluesAndFlags) {
  Lay(Meadow);
  Flag(4, 0);
  Reveal(1, 0);
  EXPECT_EQ(Shown(), (Picture{"....F", "..111", "111##", "#####"}));
  // Nothing opens on a flagged cell or on one already open, and the flood refuses to start on a
  // mine.
  EXPECT_FALSE(Reveal(4, 0));
  EXPECT_FALSE(Reveal(1, 0));
  EXPECT_FALSE(Board().BFSRevealGrid(At(3, 2)));

  // The opened cells spring back to their size, and the scraps that covered them are gone.
  RunSeconds(1);
  for (const Grid* grid : Map().Grids()) {
    EXPECT_EQ(grid->GetNode().Scale(), Vector2(1));
    EXPECT_FALSE(grid->GetNode().Find("Lid")->IsActiveSelf());
  }
}

TEST_F(GameControllerTest, AChordNeedsExactlyItsFlagsAndTrustsThem) {
  Lay(Meadow);
  Reveal(1, 0);
  Board().HandleChord(At(2, 2));
  EXPECT_EQ(Shown(), OpenedMeadow);

  Flag(4, 2);
  Flag(3, 2);
  Board().HandleChord(At(3, 1));
  EXPECT_EQ(Shown()[2], "111FF");

  // The explosion lowers the clues around it and opens what has become empty.
  Flag(3, 2);
  // The one flag left stands on the wrong cell, so the count fits and the chord opens the mine at
  // (3, 2).
  Board().HandleChord(At(3, 1));
  EXPECT_EQ(Shown(), (Picture{".....", ".....", "11.*F", "#1..."}));
  EXPECT_EQ(DamageTaken(), 1);
  EXPECT_EQ(CountOf(Showing<BoomEffect>()), 1);
  RunSeconds(2);
  EXPECT_TRUE(Showing<BoomEffect>().empty());
}

TEST_F(GameControllerTest, ABattleIsWonOnceAndThenLiesStill) {
  Lay(Meadow);
  RevealSafeCellsExcept({4, 3});
  EXPECT_EQ(_wins, 0);
  Reveal(4, 3);
  EXPECT_EQ(_wins, 1);

  const Picture won = Shown();
  Board().CheckWin();
  Reveal(3, 2);
  Flag(0, 3);
  EXPECT_EQ(_wins, 1);
  EXPECT_EQ(Shown(), won);
}

TEST_F(GameControllerTest, ADeadPlayerWinsOnlyOnceRevived) {
  Lay(Meadow);
  Reveal(1, 0);
  LeaveOneHp();
  Reveal(3, 2);  // It opens every safe cell.
  // The board is fully opened, but the player is dead, so this check must not count as a win.
  Board().CheckWin();
  EXPECT_FALSE(Reveal(0, 3));
  EXPECT_EQ(_wins, 0);

  Level().CompleteAdReviveAfterTip(Level().CurrentReviveAdPlacement());
  EXPECT_EQ(_wins, 1);
  EXPECT_FALSE(Level().CanStartBattle());
}

TEST_F(GameControllerTest, AChainHoldsTheTapsAndTheExitUntilItsLastWave) {
  Curse(70002);
  Lay(Fuse);
  Reveal(5, 0);
  Flag(1, 2);
  Flag(0, 3);
  Reveal(0, 2);
  RunSeconds(0.2f);
  EXPECT_TRUE(At(0, 3).Data().IsRevealed);
  EXPECT_TRUE(At(1, 2).Data().IsFlagged);
  EXPECT_FALSE(Level().CanStartBattle());
  EXPECT_TRUE(Level().IsUiExitBlocked());
  // Half-way through the chain no damage is counted yet; once the last wave is over it is 2.
  EXPECT_EQ(DamageTaken(), 0);

  RunSeconds(0.2f);
  EXPECT_EQ(Shown()[2].substr(0, 2), "**");
  EXPECT_EQ(DamageTaken(), 2);
  EXPECT_EQ(Level().PlacedFlagCount(), 0);
  EXPECT_TRUE(Level().CanStartBattle());
  EXPECT_FALSE(Level().IsUiExitBlocked());
}

TEST_F(GameControllerTest, AChainEndsWithTheWinOrTheExit) {
  for (const bool wins : {true, false}) {
    SCOPED_TRACE(wins);
    Curse(70002);
    Lay(Fuse);
    RevealSafeCellsExcept({5, 4});
    Reveal(0, 2);
    if (wins) {
      Reveal(5, 4);
    } else {
      Board().AbortCurrentBattleRuntime();
    }
    EXPECT_FALSE(Level().IsUiExitBlocked());
    RunSeconds(1);
    EXPECT_FALSE(At(1, 2).Data().IsRevealed);
    // The waves still to come are dropped together with their damage, even that of the mine
    // already tapped.
    EXPECT_EQ(DamageTaken(), 0);
    EXPECT_FALSE(Level().CanStartBattle());
  }
}

TEST_F(GameControllerTest, TheCappingRelicPopsAlongAChainAndTakesItDownToOne) {
  Level().AddItem(11007);
  Curse(70002);
  Lay(Fuse);
  Reveal(5, 0);
  Reveal(0, 2);
  RunSeconds(0.4f);
  EXPECT_EQ(DamageTaken(), 1);
  // One pop for each of the two explosions, whose damage of 2 is held at 1.
  EXPECT_EQ(CountOf(Showing<RelicNormalEffect>()), 2);
  RunSeconds(1);
  EXPECT_TRUE(Showing<RelicNormalEffect>().empty());
}

TEST_F(GameControllerTest, ALineCounterFollowsTheExplosionsOfItsOwnLine) {
  Lay(Fuse);
  Reveal(5, 0);
  NumTip::Show({}, 9, NumTipListenType::Row, 0).Recycle();  // A reused one must listen just the same.
  const auto textOf = [](const NumTip& tip) { return tip.GetNode().GetComponentsInChildren<Text>()[0]->GetText(); };
  const NumTip& row = NumTip::Show({}, 3, NumTipListenType::Row, 3);
  const NumTip& column = NumTip::Show({}, 9, NumTipListenType::Column, 3);
  const NumTip& deaf = NumTip::Show({}, 9, NumTipListenType::None, 2);

  Flag(4, 3);
  Reveal(2, 3);
  // The mine at (2, 3) takes one off row 3 and leaves column 3 alone. The flag in the same row
  // counts for nothing, and a tip of type None ignores even its matching number 2.
  EXPECT_EQ(textOf(row) + textOf(column) + textOf(deaf), "299");
}

}  // namespace
}  // namespace lanternfall
