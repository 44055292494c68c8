/*
 * Follows rewarded videos from the offer to the reward, for restoring light, reviving and
 * refreshing the shop. A video that ends well opens a notice, and it is closing the notice that
 * hands over the reward and counts the use. The tests step into the gaps of that sequence: they
 * hide windows, leave screens, fail the video or tap twice, then check light, hearts and uses
 * left. The HUD tests repeat the two main offers in the normal and the endless mode.
 */
#include "engine/ui/button.h"
#include "framework/events/game_events.h"
#include "play/play_test.h"
#include "playtest/story_steps.h"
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

  // Asks for the placement of the current run each time, because normal and endless runs have
  // their own.
  static int LightUsesLeft() { return Level().GetAdPlacementRemainCount(Level().CurrentRestoreLightAdPlacement()); }

  void OpenDimLight() {
    // Sets a value below the maximum, so that a later reading tells whether the reward has
    // arrived.
    Level().SetCurrentMapLight(30);
    Press("@LightBtn");
  }

  // Tapping beside the notice closes it, and the closing is what pays out.
  void TakeReward() { Press("Mask", "WindowAdTip"); }

  void Die() {
    OpenNode(_driver, NodeType::NormalBattle);
    StepOnMinesUntilDead(_driver);
  }
};

class HudVideoTest : public VideoTest, public testing::WithParamInterface<GameRunMode> {
 protected:
  static bool IsEndless() { return GetParam() == GameRunMode::Endless; }

  void SetUp() override { (IsEndless() ? OpenEndlessRun : OpenRun)(_driver); }

  // The uses spent so far at the placement of that name that belongs to this run mode.
  int CountWatched(std::string_view offer) const {
    // Compares whole events; the doubled braces print as single ones. A normal run's light offer
    // reads WatchAd {"#ad_placement_v2":"NormalRestoreLight"}.
    return std::ranges::count(_driver.Analytics(), fmt::format(R"(WatchAd {{"#ad_placement_v2":"{}{}"}})",
                                                               IsEndless() ? "Endless" : "Normal", offer));
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, HudVideoTest, testing::Values(GameRunMode::Normal, GameRunMode::Endless));

TEST_P(HudVideoTest, LightComesWithTheNoticeUntilTheUsesRunOut) {
  OpenDimLight();
  const int uses = LightUsesLeft();
  for (int left = uses; left > 0; --left) {
    // The previous round filled the light, so it is lowered again; otherwise the check that
    // nothing is paid before the notice closes would fail.
    Level().SetCurrentMapLight(30);
    EXPECT_TRUE(Shows(fmt::format("({}/{})", left, uses)));
    Press("AdBtn");
    EXPECT_TRUE(Shows("萤辉值已恢复！"));
    EXPECT_EQ(Level().CurrentMapLightValue(), 30);
    // The use is still unspent while the notice is open. With 3 uses the label goes (3/3), (2/3),
    // (1/3), and the button is gone after that.
    EXPECT_EQ(LightUsesLeft(), left);
    TakeReward();
    EXPECT_EQ(Level().CurrentMapLightValue(), Level().CurrentMapMaxLightValue());
  }
  EXPECT_EQ(LightUsesLeft(), 0);
  EXPECT_EQ(CountWatched("RestoreLight"), uses);
  EXPECT_FALSE(FindButton("AdBtn"));
}

TEST_P(HudVideoTest, ReviveGivesOneHeartAndTheBoardBackUntilTheUsesRunOut) {
  const int uses = Level().GetAdPlacementMaxCount(Level().CurrentReviveAdPlacement());
  Die();
  for (int left = uses; left > 0; --left) {
    EXPECT_TRUE(Shows(fmt::format("({}/{})", left, uses)));
    Press("AdBtn", "WindowAdRevive");
    // The video is over, but the revival waits for the notice to close.
    EXPECT_TRUE(Level().IsDead());
    TakeReward();
    _driver.Wait(0.3f);
    EXPECT_EQ(Level().PlayerHp(), 1);
    // One heart is all a revival gives, so the next death follows and brings the next offer, or
    // the result once the uses are gone.
    StepOnMinesUntilDead(_driver);
  }
  EXPECT_EQ(CountWatched("Revive"), uses);
  EXPECT_EQ(CurrentPanelName(), "UIResult");
}

TEST_F(VideoTest, SkippedOrFailedVideoSpendsNothing) {
  OpenDimLight();
  const int uses = LightUsesLeft();
  // The failed load comes first, so the wait at the start of the second round gets past its pause.
  for (const auto ending : {LocalVideo::Ending::Failed, LocalVideo::Ending::Skipped}) {
    _driver.GetGame().Services().Video.SetEnding(ending);
    _driver.Wait(31);  // Past the pause after a failed load.
    Press("AdBtn");
    // Only a skipped video is reported as not finished; a failed one must not show that message.
    EXPECT_EQ(Shows("广告观看未完成"), ending == LocalVideo::Ending::Skipped);
    EXPECT_EQ(ShownWindowNames().back(), "WindowLight");
    EXPECT_EQ(LightUsesLeft(), uses);
  }
}

TEST_F(VideoTest, RewardOutlivesItsWindowButNotItsRun) {
  OpenDimLight();
  const int uses = LightUsesLeft();
  // Pressed through the driver, with settling left until the window is hidden, so that the reward
  // arrives when its window is already gone.
  _driver.Press("AdBtn");
  ViewDeck::Hide<WindowLight>();
  Settle();
  TakeReward();
  EXPECT_EQ(Level().CurrentMapLightValue(), Level().CurrentMapMaxLightValue());

  OpenDimLight();
  Press("AdBtn");
  // Takes away the HUD before the reward is collected. The light stays at 30 and only the first
  // video has cost a use.
  ViewDeck::Hide<WindowPlayerInfo>();
  TakeReward();
  EXPECT_EQ(Level().CurrentMapLightValue(), 30);
  EXPECT_EQ(LightUsesLeft(), uses - 1);
}

TEST_F(VideoTest, RewardOfAScreenThatWasLeftSpendsNothing) {
  OpenNode(_driver, NodeType::Shop);
  // Noted while the shop is open, so the same placement can be checked after the screen is gone.
  const AdPlacementType placement = Level().CurrentRefreshShopAdPlacement();
  ASSERT_TRUE(_driver.Press("RefreshAdBtn"));
  ViewDeck::HideCurrentPanel();
  _driver.Wait(5);
  EXPECT_THAT(ShownWindowNames(), testing::ElementsAre("WindowPlayerInfo"));
  EXPECT_EQ(Level().GetAdPlacementRemainCount(placement), Level().GetAdPlacementMaxCount(placement));
}

TEST_F(VideoTest, NoticeClosesEvenIfItsRewardFails) {
  // The callback throws while the notice closes. The notice must go all the same, with the error
  // logged rather than left to block the screen.
  ViewDeck::Show<WindowAdTip>({.OnClosed = [] { throw std::runtime_error("no reward"); }});
  Settle();
  TakeReward();
  EXPECT_EQ(ShownWindowNames().back(), "WindowPlayerInfo");
  _expectedErrors = {testing::HasSubstr("no reward")};
}

TEST_F(VideoTest, LiftingTheDeathMaskDoesNotStopAWinThatTheReviveBrought) {
  OpenNode(_driver, NodeType::NormalBattle);
  Level().GameWin();
  // Comes before settling, while the steps after the win are still pending; lifting the mask must
  // not cancel them.
  Presenter().HideAdReviveDeathMask();
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UISpoils");
}

TEST_F(VideoTest, GivingUpSettlesTheOfferOnceAndLeadsThroughTheClockToTheResult) {
  Die();
  // Both positions are read up front, because the first tap may already remove the buttons.
  const Vector2 giveUp = FindButton("@GiveUpBtn")->Pixel;
  const Vector2 video = FindButton("AdBtn", "WindowAdRevive")->Pixel;
  int losses = 0;
  Subscribe<GameLoseArgs>(ViewDeck::GetUI<WindowPlayerInfo>().Get(), [&losses](const GameLoseArgs&) { ++losses; });
  // The taps follow each other without settling. Only the first may count: a second loss or a
  // started video would show in the checks below.
  for (const Vector2& tap : {giveUp, giveUp, video}) _driver.Tap(tap);
  _driver.Wait(1);
  EXPECT_THAT(ShownWindowNames(), testing::ElementsAre("WindowPlayerInfo", "WindowClock"));
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UIResult");
  EXPECT_FALSE(ViewDeck::GetUI<WindowPlayerInfo>());
  EXPECT_FALSE(Level().HasRunInProgress());
  EXPECT_EQ(losses, 1);
}

TEST_F(VideoTest, NoGivingUpOnceTheReviveVideoIsAskedFor) {
  Die();
  // The button is kept from before the video and its handler called directly, so the click arrives
  // whatever covers it by then.
  Button& giveUp = *FindButton("@GiveUpBtn")->Target->GetComponent<Button>();
  ASSERT_TRUE(_driver.Press("AdBtn", "WindowAdRevive"));
  giveUp.OnClick();  // A real video takes a moment to cover the window.
  Settle();
  TakeReward();
  EXPECT_EQ(Level().PlayerHp(), 1);
}

}  // namespace
}  // namespace lanternfall
