
/*
 * Follows endless runs through bosses, spoils and the choice of a suffering, then tests the
 * weighted draws behind trials and suffering groups. The fixture's tests stop and continue the run
 * at awkward points to show that its state comes back from the save, and compare values before and
 * after a refused or repeated step. One long test piles up thirty maps of choices and checks that
 * the boards stay playable. The draw tests need no game: they call the functions on small tables
 * with a fixed seed.
 */
#include "board/camera_manager.h"
#include "board/map_creator.h"
#include "data/record_text.h"
#include "data/save/save_manager.h"
#include "engine/core/random.h"
#include "run/endless/endless_draws.h"
#include "run/endless_test.h"
#include "screens/game/ui_game.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(EndlessTest, TheRunGoesOnAfterAStopAtAnyPointOfTheChoice) {
  StartEndlessRun();
  EnterBattle(NodeType::Boss);
  WinBattle();
  // Kept for later, since a stop must not draw a new set and so give a free redraw.
  const std::vector<int> offered = Level().GetPendingEndlessSufferingIds();
  ASSERT_THAT(offered, testing::Not(IsEmpty()));

  StopAndContinue();  // On the spoils.
  EXPECT_THAT(Level().CurrentSpoils(), testing::Not(IsEmpty()));
  LeaveSpoils();
  StopAndContinue();  // Before the cards.
  EXPECT_EQ(Level().EndlessMapId(), 1);
  EXPECT_EQ(Level().GetPendingEndlessSufferingIds(), offered);

  TakeFirstSuffering();
  for (int stops = 0; stops < 2; ++stops) {  // Before the doors have closed, and then on the new map.
    StopAndContinue();
    EXPECT_EQ(Level().EndlessMapId(), 2);
    EXPECT_EQ(RouteMap().CurrentNodeId, NewFloorMapData::StartNodeId);
    EXPECT_EQ(Level().CurrentMapLightValue(), Level().CurrentMapMaxLightValue());
    EXPECT_FALSE(Level().HasPendingEndlessSufferingSelection());
    // One choice was made, and continuing must not apply it a second time.
    EXPECT_EQ(Endless().ActiveSufferings.size(), 1);
  }
}

TEST_F(EndlessTest, ARefusedChoiceChangesNothing) {
  StartEndlessRun();
  // Nothing is pending yet, so even an existing suffering is refused.
  EXPECT_FALSE(Level().SelectPendingEndlessSuffering(TBHelper::GetAllSufferings().front().SufferingId, false));
  BeatBoss();
  const std::vector<int> offered = Level().GetPendingEndlessSufferingIds();
  // Finds a suffering that exists but is not among those offered.
  const auto isNotOffered = [&](const TB_Suffering& row) { return !Contains(offered, row.SufferingId); };
  EXPECT_FALSE(
      Level().SelectPendingEndlessSuffering(FindIf(TBHelper::GetAllSufferings(), isNotOffered)->SufferingId, false));

  const int cost = TBHelper::GetSufferingCost(offered[0]);
  // One mark short: the purification fails, and neither the marks nor the sufferings may change.
  Level().SetPurificationMarkCount(cost - 1);
  EXPECT_FALSE(Level().SelectPendingEndlessSuffering(offered[0], true));
  EXPECT_EQ(Level().PurificationMarkCount(), cost - 1);
  EXPECT_THAT(Endless().ActiveSufferings, IsEmpty());

  // The exact cost is enough and leaves 0.
  Level().SetPurificationMarkCount(cost);
  EXPECT_TRUE(Level().SelectPendingEndlessSuffering(offered[0], true));
  EXPECT_EQ(Level().PurificationMarkCount(), 0);
}

TEST_F(EndlessTest, ARedrawGivesAnotherGroupOrKeepsTheOnlyOne) {
  StartEndlessRun();
  EXPECT_FALSE(Level().TryRefreshPendingEndlessSufferingForAd());
  BeatBoss();
  // Many redraws, because a draw that could repeat the current group would often pass a single
  // try.
  for (int redraws = 0; redraws < 40; ++redraws) {
    const int before = Level().PendingEndlessSufferingGroupId();
    ASSERT_TRUE(Level().TryRefreshPendingEndlessSufferingForAd());
    ASSERT_NE(Level().PendingEndlessSufferingGroupId(), before);
  }

  // With group 7 as the only row there is nothing else to draw, so the redraw is refused and the
  // group stays. The restart below makes the game read the new table.
  PutTable("tbsufferinggroup", R"({"SufferingGroupId": 7, "ContainSufferingId": [80001], "Weight": 1,
                                   "AppearCondition": 0, "Param1": 0, "Param2": 0})");
  Restart();
  StartEndlessRun();
  BeatBoss();
  EXPECT_FALSE(Level().TryRefreshPendingEndlessSufferingForAd());
  EXPECT_EQ(Level().PendingEndlessSufferingGroupId(), 7);
}

TEST_F(EndlessTest, OnlyEveryFourthMapHasABossAndItSurvivesAStop) {
  StartEndlessRun();
  for (int mapId = 1; mapId <= 8; ++mapId) {
    const int bossId = Level().GetCurrentBossIdForBattle();
    // Of these eight maps, only 4 and 8 have a boss id.
    EXPECT_EQ(bossId > 0, mapId % 4 == 0) << mapId;
    StopAndContinue();
    EXPECT_EQ(Level().GetCurrentBossIdForBattle(), bossId) << mapId;
    Level().AdvanceEndlessMapAfterSufferingSelection();
    // Cleared on the way to the next map, so that the old boss can't turn up there.
    EXPECT_EQ(Level().CurrentBossId(), 0);
  }
}

TEST_F(EndlessTest, ASavedNormalRunIsUntouchedByAWholeEndlessRun) {
  StartRun(3);
  // Reloads from disk before making the text, so the comparison covers what was written and not
  // what is still in memory.
  const auto readNormalRun = [] {
    SaveManager::Instance().ReloadSaveData();
    return ToDiagnosticText(*SaveManager::Instance().SaveData());
  };
  const auto saved = readNormalRun();
  const NewFloorMapData map = RouteMap();
  Level().ReturnToMainMenuFromRun();

  StartEndlessRun();
  // The normal run's level 3 must not carry over.
  EXPECT_EQ(Level().CurrentRunDifficultyLevel(), 0);
  BeatBoss();
  TakeFirstSuffering();
  Level().AdvanceEndlessMapAfterSufferingSelection();
  EnterBattle();
  Level().GameLose();
  EXPECT_FALSE(Level().HasRunInProgress());
  // A lost endless run earns no experience.
  EXPECT_EQ(Level().LastExperienceSettlement().GainedExp, 0);

  EXPECT_EQ(readNormalRun(), saved);
  Level().PrepareContinueRun();
  EXPECT_EQ(RouteMap(), map);
}

TEST_F(EndlessTest, ANewRunKeepsNothingOfTheLastAndIsWrittenWhole) {
  StartEndlessRun();
  // Measured before a suffering is active, as the value that the new run has to return to.
  const int mines = Sufferings().ModifyMineCount(20);
  Sufferings().SelectSuffering(80001, false);
  Level().AdvanceEndlessMapAfterSufferingSelection();
  // Leaves a choice pending and, with the marks set below, a save full of things that the new run
  // must not inherit.
  BeatBoss();
  Level().SetPurificationMarkCount(50);
  Level().PersistSaveData();

  Level().StartNewEndlessRun();
  const NewFloorMapData map = RouteMap();
  // Everything below is thus read back from the save of the new run.
  StopAndContinue();
  EXPECT_EQ(RouteMap(), map);
  EXPECT_EQ(Level().EndlessMapId(), 1);
  EXPECT_EQ(Level().PurificationMarkCount(), TBHelper::GetEndlessInitialPurificationMarkCount());
  EXPECT_EQ(Sufferings().ModifyMineCount(20), mines);
  EXPECT_FALSE(Level().HasPendingEndlessSufferingSelection());
  EXPECT_TRUE(Level().HasPendingInitialRewardSelection());
  EXPECT_THAT(Level().PlayerRelics(), ElementsAre(LevelManager::DefaultRelicId));
  EXPECT_EQ(CountOf(Trials().ActiveTrials()), TBHelper::GetEndlessTrialSlotCount());
}

TEST_F(EndlessTest, TheReportOfALostRunSortsItsSufferings) {
  StartEndlessRun();
  // Just enough marks for the one purification, so the report shows 0 left.
  Level().SetPurificationMarkCount(TBHelper::GetSufferingCost(80002));
  for (const int id : {80003, 80002, 80001}) Sufferings().SelectSuffering(id, id == 80002);
  // Sorted by kind, not by number: the two kept sufferings stand in the order they were chosen,
  // and the purified one has its own list, with 81002 as its purification.
  EXPECT_EQ(ToJson(Level().CreateEndlessGameOverAnalyticsProperties().value()),
            R"({"#endless_map_id_v2":1,"#purification_mark_count_v2":0,"#suffering_ids_v3":"80003,80001",)"
            R"("#purified_suffering_ids_v3":"80002","#purify_ids_v3":"81002"})");
}

// Every other run purifies half of its choices, so that the purifications which change a board pile up too.
TEST_F(EndlessTest, ThirtyMapsOfRandomChoicesKeepEveryBoardPlayableAndInReach) {
  constexpr int RunCount = 300;
  constexpr float MostMinesPerCell = 0.6f;
  // What can be seen clear of the HUD without zooming out, on the shortest screen, with the camera at its limit.
  const Vector2 clearOfHud = Vector2(540 - 125, 960 - 190) * (CameraManager::RestingSize / 960);
  // How far the camera can pan plus what it shows beyond that point, measured from the middle of
  // the board.
  const Vector2 reach = UIGame::PanReach + clearOfHud;

  for (int run = 0; run < RunCount; ++run) {
    StartEndlessRun();
    for (int mapId = 1; mapId <= 30; ++mapId) {
      for (const NodeType type : {NodeType::NormalBattle, NodeType::SpecialBattle, NodeType::Boss}) {
        const int level = Level().GetCurrentBattleLevel(type);
        const int width = Sufferings().ModifyMapScale(TBHelper::GetLevelWidth(level));
        const int height = Sufferings().ModifyMapScale(TBHelper::GetLevelHeight(level));
        // The choices made so far change the size and the mines separately, which is why their
        // ratio needs a check.
        const int mines = Sufferings().ModifyMineCount(TBHelper::GetLevelMineCount(level));
        SCOPED_TRACE(fmt::format("run {}, map {}: {} x {}, {} mines", run, mapId, width, height, mines));
        ASSERT_GE(std::min(width, height), 5);
        ASSERT_GT(mines, 0);
        // A 5 x 5 board may have 15 mines at most.
        ASSERT_LE(mines, MostMinesPerCell * width * height);
        // Half the size is compared, because the reach is measured from the middle to one edge.
        ASSERT_LE(width * MapCreator::CellSpacing / 2, reach.x);
        ASSERT_LE(height * MapCreator::CellSpacing / 2, reach.y);
      }
      // Opens the choice as a beaten boss would, without a battle.
      Level().PrepareEndlessSufferingSelectionAfterBoss();
      const std::vector<int> offered = Level().GetPendingEndlessSufferingIds();
      ASSERT_THAT(offered, testing::Not(IsEmpty()));
      // Filled up on every map, so that a purification doesn't fail for lack of marks.
      Level().SetPurificationMarkCount(99);
      // Only odd runs purify, each choice with a chance of one half.
      const bool isPurified = run % 2 == 1 && Random::Value() < 0.5f;
      // The same choice without the writes to disk, which would take most of the test's time.
      ASSERT_TRUE(Sufferings().SelectSuffering(offered[Random::Range(0, CountOf(offered))], isPurified));
      // Clears the choice and moves the map on by hand, in place of the calls that would also
      // save.
      Endless().PendingSufferingGroupId = 0;
      Level().SetEndlessMapId(mapId + 1);
    }
    // Every fiftieth run also plays a real boss battle with all that has piled up, six in total.
    if (run % 50 == 0) BeatBoss();
  }
}

// The draws

TEST(EndlessDraws, WhatWasDisplayedKeepsATwentiethOfItsWeight) {
  // A twentieth of 70 is 3.5 and becomes 4, but 2.5 becomes 2 and 1.5 becomes 2: halves go to the
  // even number. The result is never below 1, so even a weight of 0 gives 1 once displayed.
  for (const auto& [weight, reduced] : {std::pair{100, 5}, {70, 4}, {50, 2}, {30, 2}, {29, 1}, {0, 1}}) {
    EXPECT_EQ(GetEndlessDisplayedWeight(weight, true), reduced);
    EXPECT_EQ(GetEndlessDisplayedWeight(weight, false), weight);
  }
}

TEST(EndlessDraws, AConditionLooksAtItsOwnMeasure) {
  using enum SufferingAppearCondition;
  const struct {
    SufferingAppearCondition Condition;
    float Param1, Param2;
    bool IsAvailable;
  } cases[] = {{MoreThanMapScale, 14, 0, true},   {MoreThanMapScale, 15, 0, false},  {LessThanMapScale, 16, 0, true},
               {LessThanMapScale, 15, 0, false},  {BetweenMapScale, 18, 15, true},   {BetweenMapScale, 1, 14, false},
               {MoreThanCurseCount, 1, 0, true},  {MoreThanCurseCount, 2, 0, false}, {LessThanCurseCount, 3, 0, true},
               {LessThanCurseCount, 2, 0, false}, {BetweenCurseCount, 0, 2, true},   {BetweenCurseCount, 3, 20, false}};
  // The measures are a scale of 15 and 2 curses. "More" and "less" exclude the limit itself, while
  // "between" includes it and takes its limits in either order, as 18 and 15 show. The failing
  // ranges 1 to 14 and 3 to 20 would fit the other measure, so mixing the two up is noticed.
  for (const auto& each : cases) {
    const TB_SufferingGroup group{.AppearCondition = each.Condition, .Param1 = each.Param1, .Param2 = each.Param2};
    // Prints the index of the failing case.
    EXPECT_EQ(IsEndlessSufferingGroupAvailable(group, {.MapScale = 15, .CurseCount = 2}), each.IsAvailable)
        << &each - cases;
  }
}

TEST(EndlessDraws, ASlotFavoursItsUnseenTrialsAndStartsOverAlone) {
  // For level 1 on floor 3 only trials 1 and 2 qualify. Trial 3 starts at floor 4, trial 4 has a
  // highest floor of -2, and trial 5 is of another level. A highest floor of -1 means no limit.
  const std::vector<TB_EndlessTrial> trials{{.TrialId = 1, .Level = 1, .Weight = 100, .MinFloor = 1, .MaxFloor = -1},
                                            {.TrialId = 2, .Level = 1, .Weight = 100, .MinFloor = 3, .MaxFloor = 3},
                                            {.TrialId = 3, .Level = 1, .Weight = 100, .MinFloor = 4, .MaxFloor = -1},
                                            {.TrialId = 4, .Level = 1, .Weight = 100, .MinFloor = 1, .MaxFloor = -2},
                                            {.TrialId = 5, .Level = 2, .Weight = 100, .MinFloor = 1, .MaxFloor = -1}};
  SeededRandom random(1);
  IntMap draws;
  for (int i = 0; i < 1050; ++i) {
    // A fresh history for each draw, so trial 1 is the displayed one every time.
    std::vector<int> displayed{1};
    ++draws[DrawEndlessTrialId(trials, 1, 3, displayed, random)];
  }
  EXPECT_THAT(draws.Keys(), testing::UnorderedElementsAre(1, 2));
  // Trial 1 weighs 5 against 100 for trial 2, so 1050 draws should give it about 1050 * 5 / 105 =
  // 50.
  EXPECT_NEAR(draws[1], 50, 25);

  // Both candidates have been displayed, so they are forgotten and the draw starts over. Trial 5
  // belongs to another level and stays in the history.
  std::vector<int> displayed{1, 5, 2};
  const int drawn = DrawEndlessTrialId(trials, 1, 3, displayed, random);
  EXPECT_THAT(displayed, ElementsAre(5, drawn));
}

TEST(EndlessDraws, AConditionedGroupStaysOutOfTheHistory) {
  const std::vector<TB_SufferingGroup> groups{
      {.SufferingGroupId = 1, .Weight = 100},
      {.SufferingGroupId = 2, .Weight = 100, .AppearCondition = SufferingAppearCondition::MoreThanMapScale}};
  SeededRandom random(1);
  std::vector<int> displayed;
  // The third argument is the current group, which may not come again, so 2 is the only one left.
  // It has a condition and is therefore not recorded.
  EXPECT_EQ(DrawSufferingGroupId(groups, {.MapScale = 9}, 1, displayed, random), 2);
  EXPECT_THAT(displayed, IsEmpty());

  // Group 1 is the only candidate and was displayed already, so the history is cleared, 9
  // included, and begins again with the new draw.
  displayed = {9, 1};
  EXPECT_EQ(DrawSufferingGroupId(groups, {.MapScale = 9}, 2, displayed, random), 1);
  EXPECT_THAT(displayed, ElementsAre(1));
}

}  // namespace
}  // namespace lanternfall
