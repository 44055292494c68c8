/*
 * Takes the endless mode through its own screens: the entry screen that starts, continues or
 * abandons a run, the choice of a suffering after a boss, and the window of trials. Restarts show
 * what has been saved, while direct calls to the level and the trial manager set up marks, trials
 * and progress. Several tests look at the screen between a press and the settling that follows,
 * because buttons, blocks and effects change in that time.
 */
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "play/play_test.h"
#include "run/endless/endless_trial_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/endless_test/test_light_effect.h"
#include "windows/endless_test/window_endless_test.h"

namespace lanternfall {
namespace {

using testing::HasSubstr;

class EndlessScreensTest : public PlayTest {
 protected:
  static constexpr int GroupId = 82001;

  // `Press` reaches the last card and the last slot.
  static const TB_Suffering& LastCard() {
    return TBHelper::GetSuffering(Level().GetPendingEndlessSufferingIds().back());
  }
  static EndlessTrialBase& LastTrial() { return *EndlessTrialManager::Instance().ActiveTrials().back(); }
  static const std::vector<SufferingRuntimeState>& Taken() {
    return Level().CurrentEndlessSaveData()->ActiveSufferings;
  }

  void OpenChoice() {
    OpenEndlessRun(_driver);
    OpenSufferingChoice(_driver, GroupId);
  }

  // Goes through the main menu as a player would, so what the endless screen then shows has been
  // loaded from the saved files.
  void RestartToEndlessScreen() {
    _driver.Restart();
    OpenMainMenu(_driver);
    Press("@EndlessBtn");
  }

  // The five seconds let the video end and its notice come up. The mask is tapped only if the
  // notice is there.
  void WaitForVideoAndCloseNotice() {
    _driver.Wait(5);
    ASSERT_THAT(ShownWindowNames(), testing::Contains("WindowAdTip"));
    TapMask();
  }

  // The point lies far from the middle of the screen, (540, 960), so that it meets the mask and
  // not the window in front of it.
  void TapMask() {
    _driver.Tap({540, 1800});
    Settle();
  }
};

TEST_F(EndlessScreensTest, TheModeIsLockedAtFirstThenStartsContinuesAndIsAbandoned) {
  RestartToEndlessScreen();
  EXPECT_TRUE(Shows("解锁"));
  Press("@StartBtn");
  // The press on the locked mode leaves the player where he was.
  EXPECT_EQ(CurrentPanelName(), "UIEndlessMode");

  // The flag must be written to disk, since the restart reads the account again.
  SaveManager::Instance().GameSaveData()->HasPlayedGame = true;
  SaveManager::Instance().SaveGameSaveData();
  RestartToEndlessScreen();
  EXPECT_FALSE(Shows("解锁"));
  EXPECT_FALSE(FindButton("@ClearBtn"));
  Press("@StartBtn");
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
  const int seed = Level().RunSeed();

  RestartToEndlessScreen();
  EXPECT_TRUE(Shows("继续冒险"));
  Press("@StartBtn");
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
  // The same seed shows that the saved run went on and that no new one took its place.
  EXPECT_EQ(Level().RunSeed(), seed);

  RestartToEndlessScreen();
  Press("@ClearBtn");
  Press("@ConfirmBtn");
  EXPECT_TRUE(Shows("开始冒险"));
  EXPECT_FALSE(FindButton("@ClearBtn"));
  Press("@ExitBtn");
  EXPECT_EQ(CurrentPanelName(), "UIMainMenu");
}

TEST_F(EndlessScreensTest, ABeatenBossLeadsThroughItsSpoilsToTheChoice) {
  OpenEndlessRun(_driver);
  OpenNode(_driver, NodeType::Boss);
  // Revealing the cells without a mine wins the battle. The controller is called directly, without
  // taps or gestures.
  for (Grid* grid : Level().MapCreator()->Grids()) {
    if (!grid->Data().IsMine) Level().GameController()->HandleReveal(*grid, false);
  }
  Settle();
  Press("@ExitBtn", "UISpoils");
  ASSERT_EQ(CurrentPanelName(), "UIEndlessSuffering");
  EXPECT_TRUE(Shows("无尽冒险第1阶段"));
  Press("SelectBtn");
  EXPECT_TRUE(Shows("无尽冒险第2阶段")) << "before any battle of the new map";
}

TEST_F(EndlessScreensTest, LeavingTheRunLeadsToTheEndlessScreenWhereItGoesOn) {
  OpenEndlessRun(_driver);
  Press("@ExitBtn", "WindowPlayerInfo");
  Press("@ConfirmBtn");
  ASSERT_EQ(CurrentPanelName(), "UIEndlessMode");
  Press("@StartBtn");
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  EXPECT_TRUE(FindButton("@TestBtn"));
}

TEST_F(EndlessScreensTest, APlainChoiceOutlivesAStopAndLeadsToTheNextMap) {
  OpenChoice();
  // The choice is still owed after the restart, so continuing leads back to it and not to the
  // route.
  RestartToEndlessScreen();
  Press("@StartBtn");
  ASSERT_EQ(CurrentPanelName(), "UIEndlessSuffering");

  // Read before the press, because the pending cards are gone once one of them is taken.
  const int sufferingId = LastCard().SufferingId;
  // The driver's own press leaves the choice unsettled, so the checks see the moment in which
  // leaving is blocked and no second card can be picked.
  _driver.Press("SelectBtn");
  EXPECT_TRUE(Level().IsUiExitBlocked());
  EXPECT_FALSE(FindButton("SelectBtn"));
  EXPECT_FALSE(FindButton("AdBtn"));
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  EXPECT_EQ(Level().EndlessMapId(), 2);
  EXPECT_FALSE(Level().IsUiExitBlocked());
  ASSERT_EQ(Taken().size(), 1);
  EXPECT_EQ(Taken()[0].SufferingId, sufferingId);
  EXPECT_FALSE(Taken()[0].IsPurified);

  Press("@StateBtn");
  EXPECT_TRUE(Shows("诅咒升级概率+"));
  EXPECT_FALSE(Shows("一身轻松"));
  TapMask();
  EXPECT_THAT(ShownWindowNames(), testing::Not(testing::Contains("WindowSufferInfo")));
}

TEST_F(EndlessScreensTest, APurifiedChoiceNeedsItsMarks) {
  OpenChoice();
  const TB_Suffering& suffering = LastCard();
  // One mark short of the price: the card still turns to its purified side, but selecting it
  // leaves the screen open.
  Level().SetPurificationMarkCount(suffering.Cost - 1);
  Press("PurifyBtn");
  EXPECT_TRUE(Shows(TBHelper::GetPurifySufferingName(suffering.GainId)));
  EXPECT_FALSE(Shows(suffering.Name));
  Press("SelectBtn");
  EXPECT_EQ(CurrentPanelName(), "UIEndlessSuffering");

  // The reward brings the count to exactly 700: with a reward of 20 it would start at 680. Both
  // displays must follow without being opened again.
  Level().SetPurificationMarkCount(700 - LastTrial().Config().RewardCount);
  EndlessTrialManager::Instance().CompleteTrial(LastTrial());
  EXPECT_EQ(std::ranges::count(ActiveTexts(), "x700"), 2) << "on the screen and on the HUD";

  // Exactly the price is enough and leaves nothing.
  Level().SetPurificationMarkCount(suffering.Cost);
  Press("SelectBtn");
  EXPECT_EQ(Level().EndlessMapId(), 2);
  EXPECT_EQ(Level().PurificationMarkCount(), 0);
  // The doubled braces stand for single ones in the format string. The map is still 1 here, the
  // one on which the choice was made, although the run has moved on to 2.
  EXPECT_THAT(_driver.Analytics(),
              testing::Contains(fmt::format(
                  R"(SelectEndlessSuffering {{"#suffering_id_v2":{},"#is_purified_v2":1,"#purify_id_v2":{},)"
                  R"("#endless_map_id_v2":1,"#purification_mark_count_before_v2":{},)"
                  R"("#purification_mark_count_after_v2":0,"#suffering_group_id_v2":{}}})",
                  suffering.SufferingId, suffering.GainId, suffering.Cost, GroupId)));

  // The cards come back from their pool as good as new.
  OpenSufferingChoice(_driver, GroupId);
  EXPECT_TRUE(Shows(suffering.Name));
  Press("SelectBtn");
  EXPECT_EQ(Level().EndlessMapId(), 3);
  EXPECT_FALSE(Taken().at(1).IsPurified);
}

TEST_F(EndlessScreensTest, AVideoDealsOtherCardsUntilItsUsesRunOut) {
  OpenChoice();
  // The limit comes from the placement itself, so the loop spends all its uses and the button must
  // then be gone.
  for (int uses = Level().GetAdPlacementMaxCount(AdPlacementType::EndlessRefreshSuffering); uses > 0; --uses) {
    const int groupId = Level().PendingEndlessSufferingGroupId();
    ASSERT_TRUE(_driver.Press("AdBtn"));
    WaitForVideoAndCloseNotice();
    EXPECT_NE(Level().PendingEndlessSufferingGroupId(), groupId);
    for (const int id : Level().GetPendingEndlessSufferingIds()) EXPECT_TRUE(Shows(TBHelper::GetSufferingName(id)));
  }
  EXPECT_FALSE(FindButton("AdBtn"));
}

TEST_F(EndlessScreensTest, AVideoCompletesItsTrialEvenIfTheWindowHasClosedUpToItsLimit) {
  OpenEndlessRun(_driver);
  Press("@TestBtn");
  // Opening the window counts as having seen the new trials.
  Press("@CloseBtn");
  EXPECT_FALSE(EndlessTrialManager::Instance().HasNewTrials());

  Press("@TestBtn");
  // The first round keeps the window open during the video, the second closes it right after the
  // press. The reward and the fresh trial must come either way.
  for (const bool isClosedMeanwhile : {false, true}) {
    // The reward is read before the video, because the completed trial gives way to another one in
    // the same slot.
    const int marks = Level().PurificationMarkCount() + LastTrial().Config().RewardCount;
    ASSERT_TRUE(_driver.Press("AdBtn"));
    if (isClosedMeanwhile) ViewDeck::GetUI<WindowEndlessTest>()->CloseWindowAnim();
    WaitForVideoAndCloseNotice();
    EXPECT_EQ(Level().PurificationMarkCount(), marks);
    EXPECT_TRUE(LastTrial().State().IsNew);
    // With the window open it shows the new trial at zero and two of three uses left. With it
    // closed neither text may appear, so the comparison covers both rounds.
    EXPECT_EQ(Shows(fmt::format("0/{}", LastTrial().Config().MaxProgress)) && Shows("(2/3)"), !isClosedMeanwhile);
  }
  EXPECT_EQ(LastTrial().State().RefreshCount, 2);
  EXPECT_EQ(Level().GetAdPlacementRemainCount(AdPlacementType::EndlessCompleteTrial), 1);

  Press("@TestBtn");
  ASSERT_TRUE(_driver.Press("AdBtn"));
  WaitForVideoAndCloseNotice();
  EXPECT_EQ(LastTrial().State().RefreshCount, 3);
  // The close button proves that the window is open, without which a missing video button would
  // say nothing.
  EXPECT_TRUE(FindButton("@CloseBtn"));
  EXPECT_FALSE(FindButton("AdBtn")) << "in any slot";
}

TEST_F(EndlessScreensTest, ProgressSendsLightsToTheHudAndCompletionShowsInTheOpenWindow) {
  constexpr int GainCoinsTrial = 90002;
  OpenEndlessRun(_driver);
  auto& slots = Level().CurrentEndlessSaveData()->TrialSlots;
  // A single known trial replaces the ones dealt, so gaining coins moves it. The manager must then
  // rebuild its active trials from the saved slots.
  slots = {{.SlotIndex = 1, .TrialId = GainCoinsTrial}};
  EndlessTrialManager::Instance().RefreshRuntimeFromSaveData();
  const int target = TBHelper::GetEndlessTrialMaxProgress(GainCoinsTrial);
  // Finished lights stay under the canvas for reuse, so the ones marked as recycled are left out.
  const auto countLights = [] {
    return std::ranges::count(ViewDeck::Canvas().GetComponentsInChildren<TestLightEffect>(), false,
                              &TestLightEffect::IsRecycled);
  };
  Press("@TestBtn");

  Level().AddItem(TBHelper::GetCoinItemId(), 7);
  EXPECT_TRUE(Shows(fmt::format("7/{}", target)));
  EXPECT_THAT(countLights(), testing::AnyOf(2, 3));
  _driver.Wait(1);
  EXPECT_EQ(countLights(), 0);

  Level().SetPurificationMarkCount(700);
  // Seven coins are already counted, so this passes the target by seven and completes the trial.
  Level().AddItem(TBHelper::GetCoinItemId(), target);
  EXPECT_TRUE(Shows(fmt::format("x{}", 700 + TBHelper::GetEndlessTrialRewardCount(GainCoinsTrial))));
  EXPECT_THAT(_driver.Analytics(), testing::Contains(HasSubstr(R"(CompleteEndlessTrial {"#trial_id_v2":90002)")));
}

}  // namespace
}  // namespace lanternfall
