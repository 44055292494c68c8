/*
 * Plays the menu as a guest would, by pressing buttons and reading what is shown, and looks behind
 * the screen only for state such as volumes, effects and the run's seed. Restarting the driver
 * keeps the data folder, so what still holds afterwards must have been saved. The later tests time
 * doors, toasts and ripples with short waits, because settling would skip the moments they look
 * at.
 */
#include "data/save/save_manager.h"
#include "engine/render/post_effects.h"
#include "framework/audio/music_manager.h"
#include "play/play_test.h"
#include "playtest/bot/gestures.h"
#include "screens/common/screen_change.h"
#include "screens/common/screen_ripple_source.h"
#include "windows/tip/tip_com.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Menu = PlayTest;

TEST_F(Menu, TheGuestSignsInOnceAndIsRemembered) {
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UIlogin");
  EXPECT_TRUE(_driver.Host().GetDevice().IsPortraitLocked);
  OpenMainMenu(_driver);
  EXPECT_EQ(CurrentPanelName(), "UIMainMenu");
  EXPECT_FALSE(FindButton("@ContinueBtn"));
  EXPECT_FALSE(FindButton("@TutorialBtn"));

  _driver.Restart();
  Settle();
  EXPECT_EQ(CurrentPanelName(), "UIMainMenu");
}

TEST_F(Menu, SettingsTakeEffectAtOnceAndSurviveARestart) {
  OpenMainMenu(_driver);
  Press("@SettingBtn");
  Press("@BoomSetBtn");
  Press("@FlatBtn");
  Press("@ClickMeaningSwitchBtn");
  const Vector2 slider = FindButton("MusicSlider").value().Pixel;
  // The drag is meant to end at the top of the range: the label reads 100% and the volume after
  // the restart is exactly 1.
  Drag(_driver, slider, slider + Vector2(400, 0));
  EXPECT_TRUE(Shows("100%"));
  EXPECT_FALSE(PostEffects::Current().IsBloomEnabled);
  EXPECT_FALSE(FindButton("@VelmoraBtn") || FindButton("@QQGroupBtn")) << "the game names no web page or group";
  Press("Mask");
  EXPECT_THAT(ShownWindowNames(), IsEmpty());

  _driver.Restart();
  EXPECT_EQ(MusicManager::Instance().MusicVolume(), 1);
  EXPECT_FALSE(PostEffects::Current().IsBloomEnabled);
  EXPECT_EQ(SaveManager::Instance().GetGridClickInputMode(), GridClickInputMode::ClickMeaningSwitch);
  EXPECT_EQ(SaveManager::Instance().GameSettingData()->HealthValueDisplayMode, HealthValueDisplayMode::Flat);
}

// The labels round the hundredfold volume, in single precision, half to even.
TEST_F(Menu, VolumeLabelsRoundHalfToEven) {
  OpenMainMenu(_driver);
  // 0.125 gives 12.5, which goes to the even 12 and not to 13. The float 0.015f lies just under
  // 0.015, but its single precision product is exactly 1.5 and gives 2, where a double product
  // would stay below 1.5 and give 1.
  for (const auto& [music, sound, musicLabel, soundLabel] :
       {std::tuple(0.125f, 0.145f, "12%", "14%"), std::tuple(0.015f, 0.345f, "2%", "34%")}) {
    MusicManager::Instance().SetMusicVolume(music);
    MusicManager::Instance().SetSoundVolume(sound);
    Press("@SettingBtn");
    EXPECT_TRUE(Shows(musicLabel)) << music;
    EXPECT_TRUE(Shows(soundLabel)) << sound;
    Press("Mask");
  }
}

TEST_F(Menu, GivingUpASavedRunAndQuittingBothAskFirst) {
  OpenRun(_driver);
  const int seed = Level().RunSeed();
  _driver.Restart();
  Settle();

  Press("@StartBtn");
  Press("@CancelBtn");
  EXPECT_EQ(Level().RunSeed(), seed);
  Press("@ExitBtn");
  EXPECT_FALSE(_driver.Host().GetDevice().HasQuit);
  Press("@ConfirmBtn");
  // The device only records the wish to quit, so the test can go on in the same game.
  EXPECT_TRUE(_driver.Host().GetDevice().HasQuit);

  Press("@StartBtn");
  Press("@ConfirmBtn");
  EXPECT_EQ(CurrentPanelName(), "UIInitialReward");
  EXPECT_NE(Level().RunSeed(), seed);
}

TEST_F(Menu, TheDoorsBlockTouchesAndOpenEvenAfterAFailure) {
  OpenMainMenu(_driver);
  BehindDoors([] { ADD_FAILURE() << "A replaced transition must not run its step"; });
  _driver.Wait(0.2f);
  // This comes 0.2 seconds into the first transition, before its step has run, and takes its
  // place.
  BehindDoors([] { throw std::runtime_error("jammed"); });
  EXPECT_THAT(ReachableButtons(), IsEmpty());

  Settle();
  EXPECT_TRUE(FindButton("@StartBtn"));
  // TearDown compares the whole list of logged errors, so this one must be logged exactly once and
  // with no other.
  _expectedErrors = {"jammed"};
}

TEST_F(Menu, QuickToastsStackWithoutOverlappingAndLeave) {
  OpenMainMenu(_driver);
  for (const char* tip : {"一", "二", "三"}) {
    ViewDeck::ShowTip(tip);
    _driver.Wait(0.05f);
  }
  _driver.Wait(0.5f);
  std::vector<float> heights;
  for (const TipCom* toast : ActiveWidgets<TipCom>()) {
    heights.push_back(toast->GetNode().Position().y);
    EXPECT_EQ(toast->GetNode().Scale(), Vector2(1));
  }
  // Started 0.05 seconds apart, the toasts must come to rest 85 units apart and at full size.
  EXPECT_THAT(heights, ElementsAre(170, 85, 0));

  _driver.Wait(2);
  EXPECT_THAT(ActiveWidgets<TipCom>(), IsEmpty());
}

TEST_F(Menu, TheLastRippleToStartHasTheScreenUntilItEnds) {
  const auto startAt = [](float x) {
    Node& node = Scene::Canvas().CreateChild("Source");
    node.SetX(x);
    node.AddComponent<ScreenRippleSource>();
  };
  const ScreenRipple& ripple = PostEffects::Current().Ripple;
  startAt(0);
  _driver.Wait(1);
  startAt(270);
  _driver.Wait(1);
  EXPECT_TRUE(ripple.IsVisible());
  // An x of 270 is a quarter of a screen 1080 wide, and counted from the middle that is 0.5 +
  // 0.25. By now the first ripple is two seconds old, so its end must not have hidden the second.
  EXPECT_EQ(ripple.Center.x, 0.75f);
  _driver.Wait(0.3f);
  EXPECT_FALSE(ripple.IsVisible());
}

}  // namespace
}  // namespace lanternfall
