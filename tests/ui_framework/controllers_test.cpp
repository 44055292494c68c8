/*
 * Presses, drags and page switches are played on small templates, and their effect is read back
 * from the nodes. Gesture tests turn each event into one character of a shared string, so that
 * order and number are compared together. Build needs the component classes registered first,
 * which the fixture's constructor does.
 */
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"
#include "ui_framework/controllers/comp_controller.h"
#include "ui_framework/controllers/long_press_gesture.h"
#include "ui_framework/controllers/scroll_to_item.h"
#include "ui_framework/controllers/ui_controller_host.h"

namespace lanternfall {
namespace {

struct Controllers : EngineTest {
  Controllers() { Templates::Current().Register<CompController, LongPressGesture, UIControllerHost>(); }

  Node& BuildGesture(std::string_view xml) {
    Node& root = Build(xml);
    // Takes the first gesture below the root; at() throws if the template has none.
    LongPressGesture& gesture = *root.GetComponentsInChildren<LongPressGesture>().at(0);
    gesture.OnClick.Add([this] { Signals += 'c'; });
    gesture.OnLongPressStart.Add([this] { Signals += '['; });
    gesture.OnLongPressing.Add([this] { Signals += '.'; });
    gesture.OnLongPressEnd.Add([this] { Signals += ']'; });
    RunFrames();
    return root;
  }

  // What a press on the centre signals.
  std::string Press(float seconds, Vector2 endsAt = {}) {
    Input::Current().QueueDown(0, {});
    RunSeconds(seconds);
    // The move is queued with the release, after the whole waiting time, so the pointer rests
    // while the press is timed.
    Input::Current().QueueMove(0, endsAt);
    Input::Current().QueueUp(0);
    RunFrames();
    // Empties the string, so each press reports only its own signals.
    return std::exchange(Signals, {});
  }

  static constexpr std::string_view List = R"(
      <ScrollView size="400"><Node size="400 2000">
        <Image class="LongPressGesture" size="400 2000"/><Node/><Node/>
      </Node></ScrollView>)";

  std::string Signals;
};

TEST_F(Controllers, APressIsAClickALongPressOrNeither) {
  BuildGesture(R"(<Image class="LongPressGesture" size="400"/>)");
  EXPECT_EQ(Press(0.3f), "c");
  EXPECT_EQ(Press(0.7f), "[]");
  // The image reaches 200 to each side. A short press that ends at 100 is still inside, yet gives
  // no click; a long one that ends at 500, far outside, still gets its end signal.
  EXPECT_EQ(Press(0.3f, {100, 0}), "");
  EXPECT_EQ(Press(0.7f, {500, 0}), "[]");
}

TEST_F(Controllers, ALongPressCanRepeatAndClick) {
  BuildGesture(R"(<Image class="LongPressGesture" size="400" enableContinuousTrigger="true"
                         triggerClickAfterLongPress="true"/>)");
  EXPECT_EQ(Press(0.79f), "[...]c");
}

TEST_F(Controllers, ADragScrollsTheListInPlaceOfClicking) {
  const ScrollView& list = *BuildGesture(List).GetComponent<ScrollView>();
  EXPECT_EQ(Press(0.1f), "c");
  EXPECT_EQ(Press(0.1f, {0, 150}), "");
  EXPECT_LT(list.NormalizedPosition(), 1);
}

TEST_F(Controllers, ScrollsToAnItemOverTime) {
  ScrollView& list = *Build(List).GetComponent<ScrollView>();
  ScrollToItem(list, 1, 0.4f);
  RunFrames(11);
  // Item 1 of three lies at 0.5, so 0.75 is halfway there from 1.
  EXPECT_NEAR(list.NormalizedPosition(), 0.75f, 0.01f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0.5f);
}

TEST_F(Controllers, APageDressesOnlyItsHostsOwnParts) {
  Node& root = Build(R"(
      <UIControllerHost>
        <Controller name="mood" pages="calm wild"/>
        <Image name="AtOnce" class="CompController">
          <Binding controller="mood">
            <Page name="calm" active="false"/><Page name="wild" active="true" color="#FF0000" alpha="0.5"/>
          </Binding>
        </Image>
        <Image name="Tweened" class="CompController">
          <Binding controller="mood" useTween="true"><Page name="wild" rotation="0 90 350" color="#FF0000" alpha="0.5"/></Binding>
        </Image>
        <UIControllerHost>
          <CompController name="Foreign"><Binding controller="mood"><Page name="wild" scale="2"/></Binding></CompController>
        </UIControllerHost>
      </UIControllerHost>)");
  UIControllerHost& host = *root.GetComponent<UIControllerHost>();
  const Color halfRed = colors::Red.WithAlpha(0.5f);
  EXPECT_FALSE(root.Find("AtOnce")->IsActiveSelf());

  host.SwitchPage("mood", "wild");
  // Neither an unknown name nor index 2, one past the last of the two pages, changes the current
  // page.
  host.SwitchPage("mood", "lost");
  host.SwitchPage("mood", 2);
  EXPECT_EQ(host.GetCurrentPage("mood"), "wild");
  EXPECT_EQ(root.Find("AtOnce")->GetGraphic()->GetColor(), halfRed);
  // The tweened part has not moved yet, while the other one already has its new colour.
  EXPECT_EQ(root.Find("Tweened")->GetGraphic()->GetColor(), colors::White);
  RunSeconds(0.4f);
  EXPECT_EQ(root.Find("Tweened")->GetGraphic()->GetColor(), halfRed);
  // 350 degrees is reached as -10, the short way round from 0.
  EXPECT_EQ(root.Find("Tweened")->Rotation(), Vector3(0, 90, -10));
  // The inner host stands between this part and the outer "mood", so its scale stays 1.
  EXPECT_EQ(root.FindDescendant("Foreign")->Scale().x, 1);
}

}  // namespace
}  // namespace lanternfall
