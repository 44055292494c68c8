/*
 * Queues touches, runs frames so that they are handled, and checks which buttons, lists and
 * sliders respond. BuildAndListen makes each button add its name to a shared list when it clicks,
 * so results read as names in click order. Positions are measured from the centre of the canvas,
 * where a node without a position lies.
 */
#include "engine/input/event_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public EngineTest {
 protected:
  Node& BuildAndListen(std::string_view xml) {
    Node& root = Build(xml);
    for (Button* button : root.GetComponentsInChildren<Button>()) {
      button->OnClick.Add([this, button] { _clicks.push_back(button->GetNode().Name()); });
    }
    RunFrames();
    return root;
  }

  // The press shares a frame with the first tenth of the way, and the release gets a frame of its
  // own after the last move.
  void Drag(Vector2 from, Vector2 to) {
    _input.QueueDown(0, from);
    for (int step = 1; step <= 10; ++step) {
      _input.QueueMove(0, Lerp(from, to, static_cast<float>(step) / 10));
      RunFrames();
    }
    _input.QueueUp(0);
    RunFrames();
  }

  Input& _input = Input::Current();
  std::vector<std::string> _clicks;
};

TEST_F(Touches, AMaskRaisedByOneFingerCancelsTheOthersClickInTheSameFrame) {
  Node& root = BuildAndListen(R"(<Node anchor="fill">
    <Button name="left" pos="-200 0" size="200"/>
    <Button name="right" pos="200 0" size="200"/>
    <Image name="mask" anchor="fill" color="#00000000" active="false"/>
  </Node>)");
  // Both releases are queued before a single frame, so the left click's listeners run while the
  // right one is still waiting. Taking the list out leaves it empty for the next call.
  const auto tapBoth = [this] {
    _input.QueueDown(0, {-200, 0});
    _input.QueueDown(1, {200, 0});
    RunFrames();
    _input.QueueUp(0);
    _input.QueueUp(1);
    RunFrames();
    return std::exchange(_clicks, {});
  };
  EXPECT_THAT(tapBoth(), ElementsAre("left", "right"));

  // This listener comes after the recording one, so "left" is noted before the mask rises.
  root.Find("left")->GetComponent<Button>()->OnClick.Add([&] { root.Find("mask")->SetActive(true); });
  EXPECT_THAT(tapBoth(), ElementsAre("left"));
}

TEST_F(Touches, WhatLiesOverAButtonDecidesWhetherItIsReached) {
  // The tap lands at the origin. The small padded image reaches it, since 10 of half size and 60
  // of padding exceed its distance of 50. The clipping image spans only 75 to 125, so its huge
  // button is cut away from the origin. A group that is not interactable still blocks what lies
  // below, unlike one that blocks no input.
  const std::pair<const char*, bool> cases[] = {
      {R"(<Image size="300" color="#00000000"/>)", false},
      {R"(<Image size="300" touchable="false"/>)", true},
      {R"(<Image size="300" scale="0"/>)", true},
      {R"(<Image size="20" pos="50 0" touchPadding="60"/>)", false},
      {R"(<CanvasGroup blocksInput="false"><Button size="300"/></CanvasGroup>)", true},
      {R"(<CanvasGroup interactable="false"><Button size="300"/></CanvasGroup>)", false},
      {R"(<Image size="50" pos="100 0" clip="true"><Button size="900"/></Image>)", true},
  };
  for (const auto& [cover, isReached] : cases) {
    Node& root =
        BuildAndListen(fmt::format(R"(<Node><Button name="b" size="200"><Image size="50"/></Button>{}</Node>)", cover));
    // The button's own small image lies under this point too, so the touch must pass from child to
    // button.
    Tap(Vector2());
    EXPECT_EQ(std::exchange(_clicks, {}), std::vector<std::string>(isReached, "b")) << cover;
    // A cover left standing would lie over the next case's button.
    root.DestroyImmediate();
  }
}

TEST_F(Touches, SlidingOffAButtonIsNoClick) {
  BuildAndListen(R"(<Button name="b" size="200"/>)");
  // The button ends 100 from its centre, so 300 is outside it, while the 60 of the second drag is
  // still inside and clicks.
  Drag({0, 0}, {300, 0});
  EXPECT_THAT(_clicks, IsEmpty());
  Drag({0, 0}, {60, 0});
  EXPECT_THAT(_clicks, ElementsAre("b"));
}

TEST_F(Touches, AListScrollsWithoutClickingAndStopsAtItsEnd) {
  Node& list = BuildAndListen(R"(<ScrollView size="400 400">
    <ColumnLayout anchor="fill-top" fitContent="true" spacing="20">
      <Button name="first" size="400 400"/>
      <Button size="400 400" active="false"/>
      <Button name="last" size="400 400" scale="0.9"/>
    </ColumnLayout>
  </ScrollView>)");
  Tap(Vector2());
  // Even without the inactive button the column is 400 + 20 + 400 = 820 high in a view of 400. The
  // end is thus at least 420 away, and the list must glide on after these 300.
  Drag({0, -150}, {0, 150});
  RunSeconds(3);
  EXPECT_EQ(list.FindDescendant("last")->GlobalPosition(), Vector2());
  Tap(Vector2());
  EXPECT_THAT(_clicks, ElementsAre("first", "last"));

  _input.QueueScroll({}, 10);
  RunFrames();
  EXPECT_EQ(list.GetComponent<ScrollView>()->NormalizedPosition(), 1);
}

TEST_F(Touches, APinchIsNoClick) {
  auto& trigger = Build(R"(<Image anchor="fill"/>)").AddComponent<EventTrigger>();
  trigger.On(PointerEventType::Drag).Add([](const PointerEvent&) {});
  trigger.On(PointerEventType::Click).Add([this](const PointerEvent&) { _clicks.emplace_back("surface"); });
  _input.QueueDown(0, {0, 0});
  _input.QueueDown(1, {200, 0});
  _input.QueueUp(1);
  _input.QueueUp(0);
  // Both fingers go down and up unmoved within this one frame, so only the second finger tells it
  // from a tap.
  RunFrames();
  EXPECT_THAT(_clicks, IsEmpty());
  Tap(Vector2());
  EXPECT_THAT(_clicks, ElementsAre("surface"));
}

TEST_F(Touches, ASliderFollowsTheFingerWithinItsTrack) {
  Node& node = Build(R"(<Slider size="400 40"><Image field="bar" anchor="fill"/></Slider>)");
  Tap({-100, 0});
  // The track runs from -200 to 200, so -100 is a quarter of the way and fills 100 of 400.
  EXPECT_FLOAT_EQ(node.Find("bar")->Size().x, 100);
  Drag({0, 0}, {500, 90});
  EXPECT_EQ(node.GetComponent<Slider>()->Value(), 1);
}

}  // namespace
}  // namespace lanternfall
