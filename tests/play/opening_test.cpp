/*
 * Follows a new player from the first start through the dialogue, the tutorial and the choice of
 * difficulty. The first start opens a dialogue, whose answer leads either to the guided board or
 * straight to the initial reward. The tests mix raw taps, which catch the game while it is still
 * typing or talking, with helpers that wait until it is idle. The tutorial has a fixed number of
 * steps, which the tests count out exactly.
 */
#include "board/grid.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "play/play_test.h"
#include "playtest/story_steps.h"
#include "run/dialogue/dialogue_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "screens/dialogue/npc_portrait.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

class Opening : public PlayTest {
 protected:
  // These are the answers given to PlayDialogue: 0 leads to the tutorial and 1 skips it.
  static constexpr size_t TeachMe = 0;
  static constexpr size_t SetOut = 1;
  static constexpr int TutorialSteps = 23;

  void StartFirstRun() {
    OpenMainMenu(_driver);
    Press("@StartBtn");
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_EQ(CurrentPanelName(), "UIDialogue");
  }
  void AnswerSteps(int count) {
    for (int step = 0; step < count; ++step) AnswerTutorialStep(_driver);
  }

  static int DialogueNode() { return DialogueManager::Instance().CurrentNodeId(); }
  // There must be a board with this cell, as the pointer is followed unchecked.
  static Grid& Cell(int col, int row) { return *Level().MapCreator()->GetGrid(col, row); }
  static std::vector<NpcPortrait*> Portraits() {
    return ViewDeck::CurrentPanel()->GetNode().GetComponentsInChildren<NpcPortrait>();
  }
};

TEST_F(Opening, ANewPlayerIsTaughtAndSetsOutUnhurt) {
  StartFirstRun();
  PlayDialogue(_driver, TeachMe);
  EXPECT_THAT(ShownWindowNames(), testing::ElementsAre("WindowGuidance"));

  _driver.Tap(PixelOf(Cell(4, 6)));
  EXPECT_FALSE(Cell(4, 6).Data().IsRevealed) << "the board is blocked while the guide talks";
  _driver.Wait(0.2f);
  // The driver's own Press does not settle, unlike the fixture's, so the hint can be caught half
  // typed.
  ASSERT_TRUE(_driver.Press("@ContinueBtn"));
  _driver.Wait(0.2f);
  EXPECT_FALSE(FindButton("@ContinueBtn")) << "the hint is still being typed";
  Settle();
  AnswerSteps(1);

  EXPECT_FALSE(FindButton("@ContinueBtn")) << "this step waits for the board";
  _driver.Tap(PixelOf(Cell(0, 8)));
  EXPECT_FALSE(Cell(0, 8).Data().IsRevealed);

  // One step was continued by hand and one answered above, and the last is kept for below: 1 + 1 +
  // 20 + 1 makes 23.
  AnswerSteps(TutorialSteps - 3);
  EXPECT_TRUE(Cell(3, 4).Data().IsFlagged);
  EXPECT_TRUE(Cell(2, 2).Data().IsRevealed) << "by the tap on a number";
  EXPECT_TRUE(Cell(6, 2).Data().IsRevealed);
  EXPECT_TRUE(Shows("拯救世界"));

  AnswerSteps(1);
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
  EXPECT_THAT(ShownWindowNames(), testing::ElementsAre("WindowPlayerInfo"));
  EXPECT_EQ(Level().PlayerHp(), Level().PlayerMaxHp());
  EXPECT_EQ(Level().CurrentRunSummary().BombHitCount, 0);
}

TEST_F(Opening, ATapCompletesALineBeforeItGoesOnAndNeverAnswersAQuestion) {
  StartFirstRun();
  const Vector2 middle(540, 960);
  // The line on show is already complete, so the first tap starts the next one and the second only
  // finishes its typing.
  _driver.Tap(middle);
  ASSERT_TRUE(IsGameBusy());
  _driver.Tap(middle);
  EXPECT_FALSE(IsGameBusy());
  EXPECT_EQ(DialogueNode(), 600012);

  // However many of these taps are needed, they must end at the question, which only a chosen
  // answer gets past.
  for (int tap = 0; tap < 8; ++tap) TapDialogue(_driver);
  EXPECT_EQ(DialogueNode(), 600016);
  EXPECT_FALSE(Shows("点击继续"));

  PlayDialogue(_driver, SetOut);
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");

  _driver.Restart();
  OpenMainMenu(_driver);
  Press("@StartBtn");
  Press("@ConfirmBtn");
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward") << "only the first run has the dialogue";
}

TEST_F(Opening, ThePortraitTalksAndIsReplacedOnlyByAnotherSpeaker) {
  StartFirstRun();
  // The handle turns false once the portrait is destroyed. The plain reference to its mouth is
  // therefore read again only after the handle has been checked.
  const Handle<NpcPortrait> first = Portraits().at(0);
  const Image& mouth = *first->GetNode().FindDescendant("mouthImg")->GetComponent<Image>();
  const Sprite* closed = mouth.GetSprite();
  _driver.Tap({540, 960});
  _driver.Wait(0.3f);
  EXPECT_NE(mouth.GetSprite(), closed);
  Settle();
  ASSERT_TRUE(first);
  EXPECT_EQ(mouth.GetSprite(), closed);

  DialogueManager::Instance().StartDialogue(60003, 600031);
  Settle();
  EXPECT_FALSE(first);
  EXPECT_THAT(Portraits(), testing::SizeIs(1));
}

TEST_F(Opening, AReviewOfTheTutorialLeavesTheSavedRunAlone) {
  OpenRun(_driver);
  FurnishRun();
  // The restart reads the run back from disk, so the furnished state has to be written first.
  Level().PersistSaveData();
  const auto run = [] {
    // The tuple holds copies, so the earlier state does not change along with the level.
    return std::tuple(Level().RunSeed(), Level().PlayerHp(), Level().Coins(), Level().PlayerRelics());
  };
  const auto before = run();
  _driver.Restart();
  OpenMainMenu(_driver);

  Press("@TutorialBtn");
  Press("@ConfirmBtn");
  AnswerSteps(TutorialSteps);
  ASSERT_EQ(CurrentPanelName(), "UIMainMenu");
  Press("@ContinueBtn");
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  EXPECT_EQ(run(), before);
}

TEST_F(Opening, TheDifficultyWindowStacksItsLevelsAndStartsTheChosenOne) {
  OpenMainMenu(_driver);
  SaveManager::Instance().GameSaveData()->UnlockedDifficultyLevel = 3;
  Press("@StartBtn");
  EXPECT_TRUE(Shows("重绘层级：3.") && Shows("棋盘的宽和高") && Shows("精英节点") && Shows("战利品中的金币"));
  EXPECT_FALSE(Shows("没有额外的规则") || FindButton("@RightBtn"));
  // The window opens on the highest unlocked level, 3, and three steps down reach 0, where the
  // left button goes.
  for (int step = 0; step < 3; ++step) Press("@LeftBtn");
  EXPECT_TRUE(Shows("没有额外的规则"));
  EXPECT_FALSE(Shows("棋盘的宽和高") || FindButton("@LeftBtn"));

  Press("Mask", "WindowDifficultyLevel");
  EXPECT_THAT(ShownWindowNames(), testing::IsEmpty());
  EXPECT_FALSE(Level().HasRunInProgress());

  Press("@StartBtn");
  // The window opens at 3 again, not at the 0 where it was closed, so one step gives the 2
  // expected below.
  Press("@LeftBtn");
  Press("@ConfirmBtn");
  ASSERT_EQ(CurrentPanelName(), "UIDialogue");
  PlayDialogue(_driver, SetOut);
  EXPECT_EQ(Level().CurrentRunDifficultyLevel(), 2) << "the second start keeps the level";
  EXPECT_THAT(ShownWindowNames(), testing::ElementsAre("WindowPlayerInfo"));
}

}  // namespace
}  // namespace lanternfall
