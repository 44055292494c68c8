/*
 * Plays the game screen with simulated fingers, from the touch through the screen to the board and
 * the camera. Open lays the board first and then shows the screens over it. Hold, MoveTo and Lift
 * are the parts of a gesture, and each lets frames run so that the input is taken in before the
 * next step. How long a finger stays and how far it moves decide between tap, long press, drag and
 * pinch.
 */
#include "screens/game/ui_game.h"

#include "board/board_test.h"
#include "board/camera_manager.h"
#include "data/save/save_manager.h"
#include "screens/game/board_navigator.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/get_buff/window_get_buff.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

class UIGameTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Templates::Current().Register<BoardNavigator, UIGame, WindowGetBuff, WindowPlayerInfo>();
    _deck = Build(R"(<ViewDeck anchor="fill"><Node field="layers" anchor="fill"/></ViewDeck>)");
    ViewDeck::OnAssetRequest = FindTemplate;
  }

  void TearDown() override {
    // The screens go before the fixture beneath them, in the reverse order of SetUp.
    _deck->DestroyImmediate();
    BoardTest::TearDown();
  }

  static Task<std::string> FindTemplate(UIType type) { co_return type.TemplatePath(); }
  static CameraManager& View() { return CameraManager::Instance(); }
  static Input& Fingers() { return Input::Current(); }
  // The point depends on where the camera stands now, so one taken before a drag no longer matches
  // its cell afterwards.
  static Vector2 PointOf(int col, int row) { return Scene::MainCamera().WorldToCanvas(At(col, row).WorldPosition()); }

  void Open(const Picture& picture) {
    Lay(picture);
    ViewDeck::Show<WindowPlayerInfo>();
    ViewDeck::Show<UIGame>();
    RunFrames();
  }

  void OpenWithSwitchOn(GridClickActionMode mode) {
    SaveManager::Instance().SetGridClickInputMode(GridClickInputMode::ClickMeaningSwitch);
    SaveManager::Instance().SetGridClickActionMode(mode);
    Open(Meadow);
  }

  void TapCell(int col, int row) { Tap(PointOf(col, row)); }

  // Leaves the finger down, so that a test can look at the board before Lift ends the press.
  void Hold(int col, int row, float seconds, int finger = 0) {
    Fingers().QueueDown(finger, PointOf(col, row));
    RunSeconds(seconds);
  }

  void MoveTo(Vector2 point, int finger = 0) {
    Fingers().QueueMove(finger, point);
    RunFrames();
  }

  void Lift(int finger = 0) {
    Fingers().QueueUp(finger);
    RunFrames();
  }

  Handle<Node> _deck;
};

TEST_F(UIGameTest, ABattleIsWonWithTapsALongPressAndAChord) {
  Open(Meadow);
  Hold(1, 0, 0.3f);
  Lift();
  EXPECT_EQ(Shown(), OpenedMeadow);

  // 0.3 seconds counted as a tap, but 0.7 make a long press. It flags while the finger is still
  // down, and lifting adds no tap.
  Hold(4, 2, 0.7f);
  EXPECT_EQ(Shown()[2], "111#F");
  Lift();
  EXPECT_EQ(Shown()[2], "111#F");
  TapCell(4, 2);
  EXPECT_EQ(Shown()[2], "111##");

  Hold(3, 2, 0.7f);
  Lift();
  // The clue 1 at (2, 2) has its one flag, so the tap is a chord that opens the three cells below
  // it. Only (4, 2) and (4, 3) then remain.
  TapCell(2, 2);
  TapCell(4, 2);
  EXPECT_EQ(_wins, 0);
  TapCell(4, 3);
  EXPECT_EQ(_wins, 1);
  EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(UIGameTest, ABattleIsLostOnAMine) {
  Open(Fuse);
  LeaveOneHp();
  TapCell(5, 0);
  TapCell(0, 2);
  EXPECT_TRUE(Level().IsReviveOfferOpen());
  Level().GiveUpAdRevive();
  EXPECT_EQ(_losses, 1);
  EXPECT_EQ(_wins, 0);
}

TEST_F(UIGameTest, ClosedTapsStillLetALongPressThrough) {
  Open(Meadow);
  Level().SetCanStartBattle(false);
  TapCell(1, 0);
  Hold(0, 0, 0.7f);
  Lift();
  EXPECT_EQ(Shown()[0], "F####");
}

TEST_F(UIGameTest, CursesAreAnnouncedBeforeTheBoardTakesATouch) {
  Curse(70007);
  Open(Meadow);
  TapCell(1, 0);
  EXPECT_TRUE(Board().IsFirstClick());
  RunSeconds(5);
  TapCell(1, 0);
  EXPECT_EQ(Shown(), OpenedMeadow);
}

TEST_F(UIGameTest, WithTheSwitchOnFlagATapFlagsAndALongPressReveals) {
  OpenWithSwitchOn(GridClickActionMode::Flag);
  TapCell(1, 0);
  // The first tap reveals even when the switch is on Flag.
  EXPECT_EQ(Shown(), OpenedMeadow);
  TapCell(3, 2);
  Hold(4, 2, 0.7f);
  // Here the long press is only armed and takes effect on Lift, so a drag can still call it off.
  EXPECT_EQ(Shown()[2], "111F#");
  Lift();
  EXPECT_EQ(Shown()[2], "111F1");
  TapCell(2, 2);
  EXPECT_EQ(Shown()[3], "#111#");
}

TEST_F(UIGameTest, AnArmedPressThatTurnsIntoADragDoesNothing) {
  OpenWithSwitchOn(GridClickActionMode::Reveal);
  Hold(0, 0, 0.7f);
  Lift();
  Hold(2, 0, 0.7f);
  MoveTo(PointOf(2, 0) + Vector2(25, 0));
  Lift();
  EXPECT_EQ(Shown()[0], "F####");
}

TEST_F(UIGameTest, ASecondFingerEndsTheLongPressAndStartsNone) {
  Open(Meadow);
  // In the first round the fingers part before the first one has been down long enough for a long
  // press, in the second long after. The waits after each Lift would bring out a late one.
  for (const float secondsTogether : {0.1f, 1.0f}) {
    Hold(0, 0, 0.2f);
    Hold(4, 3, secondsTogether, 1);
    Lift(0);
    RunSeconds(1);
    Lift(1);
    RunSeconds(1);
    EXPECT_EQ(Shown(), Picture(4, "#####"));
  }
}

TEST_F(UIGameTest, ADragCarriesTheBoardAndGlidesToTheBoundsWithoutATap) {
  Open(Meadow);
  const Vector2 start = PointOf(1, 0);
  Hold(1, 0, 0.05f);
  MoveTo(start + Vector2(18, 0));
  EXPECT_EQ(View().CameraPosition(), CameraManager::RestingPosition);

  MoveTo(start + Vector2(118, 0));
  // The first 18 units stay within the tolerance of a tap and are not made up later, so 118 units
  // carry the board by 100.
  EXPECT_NEAR(PointOf(1, 0).x, start.x + 100, 0.01f);
  Lift();
  RunSeconds(2);
  EXPECT_EQ(View().CameraPosition().x, -3);
  EXPECT_TRUE(Board().IsFirstClick());
}

TEST_F(UIGameTest, APinchZoomsWithinItsLimitsAndTheLastFingerGoesOnSmoothly) {
  Open(Meadow);
  Fingers().QueueDown(0, {-100, 0});
  Fingers().QueueDown(1, {100, 0});
  RunFrames();
  MoveTo({-150, 0}, 0);
  EXPECT_FLOAT_EQ(View().ZoomSize(), 4.5f);
  // The fingers are now 530 apart. In proportion to 4.5 at 250 that would be about 2.1, so the
  // view stops at its limit of 3.
  MoveTo({380, 0}, 1);
  EXPECT_EQ(View().ZoomSize(), 3);

  Lift(1);
  // The finger that stays has its own tolerance: 5 units neither move the view nor end in a tap.
  MoveTo({-155, 0}, 0);
  Lift(0);
  EXPECT_EQ(View().CameraPosition(), CameraManager::RestingPosition);
  EXPECT_TRUE(Board().IsFirstClick());
}

TEST_F(UIGameTest, OverlappingShakesLeaveTheViewWhereItWas) {
  View().ShakeCamera(0.3f);
  RunSeconds(0.1f);
  View().ShakeCamera(0.3f);
  RunSeconds(0.25f);
  // At 0.35 seconds the first shake is over, but the second, begun at 0.1, runs until 0.4.
  EXPECT_NE(Scene::MainCamera().ShakeOffset(), Vector2());
  RunSeconds(0.2f);
  EXPECT_EQ(Scene::MainCamera().ShakeOffset(), Vector2());
  EXPECT_EQ(View().CameraPosition(), CameraManager::RestingPosition);
}

TEST_F(UIGameTest, TheBoardKeepsItsSizeOnATallScreen) {
  Open(Meadow);
  const Vector2 corner = PointOf(0, 0);
  Scene::Current().Resize({1080, 2400});
  RunFrames();
  EXPECT_EQ(PointOf(0, 0), corner);
}

TEST_F(UIGameTest, TheDeskFillsTheViewWhereverTheCameraGoes) {
  Scene::Current().Resize({1080, 2520});
  View().MoveCamera({3, -5});
  View().SetZoom(6);
  RunFrames();
  const Node& desk = *Scene::World().FindDescendant("Desk");
  // Half of 1080 by 2520 is (540, 1260), so the desk's corner must meet the corner of the view
  // after both the move and the zoom.
  EXPECT_LT(Distance(Scene::MainCamera().WorldToCanvas(desk.ToGlobal(desk.LocalRect().Max)), {540, 1260}), 0.01f);
}

}  // namespace
}  // namespace lanternfall
