/*
 * Tests two bosses that act after a number of counted moves, the pen on the seventh and the eraser
 * on the tenth. Meet puts the run on a boss node and has the boss manager take it up; a test then
 * lays a board, spends moves and looks at flags, health and effects. SpendActions moves the
 * counter without touching the board, so a test can bring a boss to the brink and make the last
 * move itself.
 */
#include "board/board_test.h"
#include "board/bosses/boss_110002.h"
#include "board/bosses/boss_manager.h"
#include "board/effect_widgets/area_tip_frame.h"
#include "board/effect_widgets/eraser_effect.h"
#include "board/effect_widgets/pen_effect.h"

namespace lanternfall {
namespace {

class BossTest : public BoardTest {
 protected:
  static constexpr int Pen = 110001;
  static constexpr int Eraser = 110002;

  static inline const Picture Wall{"-----",  //
                                   "-----",  //
                                   "xxxxx",  //
                                   "-----",  //
                                   "----x"};

  static BossManager& Bosses() { return BossManager::Instance(); }

  void Meet(int bossId, int mapId = LevelManager::MaxMapId) {
    // Map, boss and node are set before SyncBoss, which decides from the run's state whether there
    // is a boss.
    Level().SetCurrentMapId(mapId);
    Record().CurrentBossId = bossId;
    Level().SetActiveNewRouteNode(NodeOfType(NodeType::Boss));
    Bosses().SyncBoss();
  }

  // With the whole of the board marked.
  void MeetEraser() {
    Meet(Eraser);
    // Laying the board again draws the area again. A side of 5 covers the whole 5 by 5 board.
    do Lay(Wall);
    while (static_cast<Boss_110002&>(*Bosses().ActiveBoss()).AreaSize() != 5);
  }

  static void SpendActions(int count) {
    for (int action = 0; action < count; ++action) Bosses().TriggerPlayerAction();
  }

  // Without moving the boss's counter.
  static void PlantFlags(std::initializer_list<GridPosition> positions) {
    for (const auto [col, row] : positions) Level().TrySetFlag(At(col, row), true);
  }

  void RecordCounts() {
    On<BossActionCountChangedArgs>(
        [this](const BossActionCountChangedArgs& args) { _counts.push_back(args.CurrentCount); });
  }

  std::vector<int> _counts;
};

TEST_F(BossTest, OnlyTheLastMapHasABossWhichKeepsItsCursesOut) {
  Meet(Pen, 3);
  EXPECT_EQ(Bosses().ActiveBossId(), 0);
  Meet(Pen);
  const auto pen = Bosses().ActiveBoss();
  Bosses().SyncBoss();
  EXPECT_EQ(Bosses().ActiveBoss(), pen);

  Meet(Eraser);
  EXPECT_EQ(Bosses().ActiveBossId(), Eraser);
  for (int seed = 1; seed <= 50; ++seed) {
    SeededRandom random(seed);
    EXPECT_THAT(BuffManager::DrawBuffs(4, 621, random), testing::Each(testing::Not(testing::AnyOf(70002, 70010))));
  }
}

TEST_F(BossTest, OnlyMovesThatActAreCounted) {
  // Listens before the boss arrives, so that the opening 0 is recorded too.
  RecordCounts();
  Meet(Pen);
  Lay(Meadow);
  Reveal(1, 0);
  // An open cell, a chord without flags and a direct flood are not counted, which leaves the count
  // at 1.
  Reveal(1, 0);
  Board().HandleChord(At(2, 2));
  Board().BFSRevealGrid(At(4, 2));
  EXPECT_EQ(_counts, (std::vector{0, 1}));

  Flag(3, 2);
  Board().HandleChord(At(2, 2));  // Three cells, one move.
  Flag(3, 2);
  // Flag, chord and flag brought the count to 4. Three more reach 7, which is reported before the
  // return to 0.
  SpendActions(3);
  EXPECT_EQ(_counts, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(BossTest, ThePenMostlyDrawsWrongFlagsAndSometimesStrikesOneOut) {
  Meet(Pen);
  int wrong = 0;
  int right = 0;
  int struckOut = 0;
  for (int stroke = 0; stroke < 200; ++stroke) {
    Lay(Meadow);
    // Opened without a counted move, so that the seven below complete the count exactly.
    Board().HandleReveal(At(1, 0), false);
    PlantFlags({{0, 3}});
    SpendActions(7);
    // The stroke is under way but has not landed; the flag is still the planted one.
    ASSERT_EQ(Level().PlacedFlagCount(), 1);
    RunSeconds(0.55f);
    wrong += CountCells([](const GridData& cell) { return cell.IsFlagged && !cell.IsMine; });
    right += At(3, 2).Data().IsFlagged;
    struckOut += !At(0, 3).Data().IsFlagged;
  }
  // A stroke does one of three things: it flags a safe cell, flags the other mine, or removes the
  // planted flag. The sum shows that it never does two or none.
  EXPECT_EQ(wrong + right + struckOut, 200);
  // For 200 strokes the standard deviation is about 7, so a margin of 20 is nearly three of them.
  EXPECT_NEAR(wrong, 91, 20);
  EXPECT_NEAR(struckOut, 70, 20);
}

TEST_F(BossTest, ThePensStrokeDoesNotReachTheNextBattle) {
  Meet(Pen);
  Lay(Meadow);
  SpendActions(7);
  EXPECT_EQ(CountOf(Showing<PenEffect>()), 1);
  // Comes before the stroke lands; the second that runs afterwards would show a flag that slipped
  // through.
  Bosses().ResetRuntimeState();
  Lay(Meadow);
  RunSeconds(1);
  EXPECT_EQ(CountCells(&GridData::IsFlagged), 0);
}

TEST_F(BossTest, TheEraserPunishesWrongFlagsAndBareMinesAndMovesOn) {
  MeetEraser();
  PlantFlags({{0, 2}, {1, 2}, {2, 2}, {4, 4}, {0, 3}, {0, 4}});
  Reveal(0, 0);
  // With the reveal this makes nine moves, one short of the wipe.
  SpendActions(8);
  EXPECT_EQ(DamageTaken(), 0);

  SpendActions(1);
  // The wrong flags at (0, 3) and (0, 4) are opened and the unflagged mines at (3, 2) and (4, 2)
  // explode, at one health each. Exploded mines leave the clues, so (2, 1) falls from 3 to 2 and
  // (4, 1) to nothing.
  EXPECT_EQ(Shown(), (Picture{".....", "2321.", "FFF**", "2####", ".###F"}));
  EXPECT_EQ(DamageTaken(), 4);
  EXPECT_EQ(CountOf(Showing<EraserEffect>()), 1);
  EXPECT_EQ(CountOf(Showing<AreaTipFrame>()), 1);

  Bosses().ResetRuntimeState();
  EXPECT_TRUE(Showing<AreaTipFrame>().empty());
}

TEST_F(BossTest, TheEraserTouchesNothingBeforeTheMinesAreLaid) {
  MeetEraser();
  // Ten flags on safe cells are ten moves, but nothing has been revealed yet, so the wipe leaves
  // them alone.
  for (int flag = 0; flag < 10; ++flag) Flag(flag % 5, flag / 5);
  EXPECT_EQ(CountOf(Showing<EraserEffect>()), 1);
  EXPECT_EQ(CountCells(&GridData::IsFlagged), 10);
  EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(BossTest, ALethalWipeSetsNoMineOff) {
  MeetEraser();
  PlantFlags({{0, 3}});
  Reveal(0, 0);
  LeaveOneHp();
  SpendActions(9);
  EXPECT_TRUE(Board().IsGameOver());
  // The wrong flag took the last health, and the five mines of the wall stayed covered.
  EXPECT_EQ(Shown()[2], "#####");
}

TEST_F(BossTest, ALethalTapIsNoMove) {
  MeetEraser();
  Reveal(0, 0);
  SpendActions(8);
  LeaveOneHp();
  RecordCounts();
  // This would have been the tenth move, but hitting the mine is lethal and the counter reports
  // nothing.
  Reveal(0, 2);
  Flag(1, 2);
  EXPECT_TRUE(Level().IsReviveOfferOpen());
  EXPECT_TRUE(_counts.empty());
}

TEST_F(BossTest, ALastTapThatIsAlsoTheWipeWinsOnce) {
  MeetEraser();
  RevealSafeCellsExcept({4, 3});
  // With the six mines flagged, the wipe finds nothing to punish.
  PlantFlags({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 4}});
  SpendActions(9);
  // Opens the last safe cell and is the tenth move at once.
  Reveal(4, 3);
  EXPECT_EQ(_wins, 1);
  EXPECT_EQ(Level().CompletedRunCount(), 1);
  EXPECT_TRUE(Showing<AreaTipFrame>().empty());
}

TEST_F(BossTest, TheErasersMinesWaitForEachOthersChainsAndEndWithTheBattle) {
  Curse(70002);
  Lay(Fuse);
  RevealSafeCellsExcept({5, 4});
  const std::vector<Grid*> mines{&At(0, 2), &At(2, 3)};
  Board().TriggerBossEraserReveal({}, mines);
  // The first mine's chain is still running, so the second has to wait.
  RunSeconds(0.2f);
  EXPECT_FALSE(At(2, 3).Data().IsRevealed);

  // Opens the last safe cell and ends the battle while the second mine is pending.
  Reveal(5, 4);
  Level().SetCanStartBattle(true);  // As the next battle does.
  RunSeconds(1);
  EXPECT_FALSE(At(2, 3).Data().IsRevealed);

  Curse(70002);
  Lay(Fuse);
  Reveal(5, 0);
  Board().TriggerBossEraserReveal({}, std::vector{&At(0, 2), &At(2, 3)});
  RunSeconds(0.5f);
  EXPECT_EQ(DamageTaken(), 3);
}

}  // namespace
}  // namespace lanternfall
