#include "board/grid.h"
#include "board/map_creator.h"
#include "play/play_test.h"
#include "run/run_presenter.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/ad_tip/window_ad_tip.h"
#include "windows/light/window_light.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

class VideoTest : public PlayTest {
 protected:
  void SetUp() override { OpenRun(_driver); }

  static int LightUsesLeft() { return Level().GetAdPlacementRemainCount(AdPlacementType::NormalRestoreLight); }

  void OpenDimLight() {
    Level().SetCurrentMapLight(30);
    Press("@LightBtn");
  }

  void TakeReward() { Press("Mask", "WindowAdTip"); }

  void TapFirstCovered(bool isMine) {
    for (Grid* grid : Level().MapCreator()->Grids()) {
      if (!grid->Data().IsRevealed && grid->Data().IsMine == isMine) return _driver.Tap(PixelOf(grid));
    }
    FAIL() << "No such cell is left";
  }

  void StepOnAMineWithOneHeart() {
    OpenNode(_driver, NodeType::NormalBattle);
    TapFirstCovered(false);
    Level().TakeDamage(Level().PlayerHp() - 1);
    TapFirstCovered(true);
    Settle();
  }
};

TEST_F(VideoTest, RewardComesWithTheNoticeUntilTheUsesRunOut) {
  OpenDimLight();
  const int uses = LightUsesLeft();
  for (int left = uses; left > 0; --left) {
    Level().SetCurrentMapLight(30);
    EXPECT_TRUE(Shows(fmt::format("({}/{})", left, uses)));
    Press("AdBtn");
    EXPECT_TRUE(Shows("萤辉值已恢复！"));
    EXPECT_EQ(Level().CurrentMapLightValue(), 30);
    EXPECT_EQ(LightUsesLeft(), left);
    TakeReward();
    EXPECT_EQ(Level().CurrentMapLightValue(), Level().CurrentMapMaxLightValue());
  }
  EXPECT_EQ(LightUsesLeft(), 0);
  EXPECT_FALSE(FindButton("AdBtn"));
}

TEST_F(VideoTest, SkippedOrFailedVideoSpendsNothing) {
  OpenDimLight();
  const int uses = LightUsesLeft();
  for (const auto ending : {LocalVideo::Ending::Failed, LocalVideo::Ending::Skipped}) {
    _driver.GetGame().Services().Video.SetEnding(ending);
    _driver.Wait(31);  // Past the pause after a failed load.
    Press("AdBtn");
    EXPECT_EQ(Shows("广告观看未完成"), ending == LocalVideo::Ending::Skipped);
    EXPECT_EQ(ShownWindowNames().back(), "WindowLight");
    EXPECT_EQ(LightUsesLeft(), uses);
  }
}

TEST_F(VideoTest, RewardOutlivesItsWindowButNotItsRun) {
  OpenDimLight();
  const int uses = LightUsesLeft();
  _driver.Press("AdBtn");
  ViewDeck::Hide<WindowLight>();
  Settle();
  TakeReward();
  EXPECT_EQ(Level().CurrentMapLightValue(), Level().CurrentMapMaxLightValue());

  OpenDimLight();
  Press("AdBtn");
  ViewDeck::Hide<WindowPlayerInfo>();
  TakeReward();
  EXPECT_EQ(Level().CurrentMapLightValue(), 30);
  EXPECT_EQ(LightUsesLeft(), uses - 1);
}

TEST_F(VideoTest, NoticeClosesEvenIfItsRewardFails) {
  ViewDeck::Show<WindowAdTip>({.OnClosed = [] { throw std::runtime_error("no reward"); }});
  Settle();
  TakeReward();
  EXPECT_EQ(ShownWindowNames().back(), "WindowPlayerInfo");
  _expectedErrors = {testing::HasSubstr("no reward")};
}

TEST_F(VideoTest, ReviveGivesOneHeartAndTheBoardBack) {
  StepOnAMineWithOneHeart();
  Press("AdBtn", "WindowAdRevive");
  TakeReward();
  _driver.Wait(0.3f);
  EXPECT_EQ(Level().PlayerHp(), 1);

  TapFirstCovered(true);
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UIResult") << "the only revive is spent";
}

TEST_F(VideoTest, LiftingTheDeathMaskDoesNotStopAWinThatTheReviveBrought) {
  OpenNode(_driver, NodeType::NormalBattle);
  Level().GameWin();
  Presenter().HideAdReviveDeathMask();
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UISpoils");
}

TEST_F(VideoTest, GivingUpLeadsThroughTheClockToTheResult) {
  StepOnAMineWithOneHeart();
  const Vector2 giveUp = FindButton("@GiveUpBtn")->Pixel;
  _driver.Tap(giveUp);
  _driver.Tap(giveUp);
  _driver.Wait(1);
  EXPECT_THAT(ShownWindowNames(), testing::ElementsAre("WindowPlayerInfo", "WindowClock"));
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UIResult");
  EXPECT_FALSE(ViewDeck::GetUI<WindowPlayerInfo>());
  EXPECT_FALSE(Level().HasRunInProgress());
}

}  // namespace
}  // namespace lanternfall
