/*
 * Plays clips built from XML and checks the scale and sprite they give a child image, and the
 * event names they raise. The fixture appends each raised name to one string, so order and count
 * are compared together. Tests call Play, advance time with RunSeconds and then read the results,
 * while malformed tracks already fail when their tree is built.
 */
#include "engine/animation/animator.h"

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    _animator.OnEvent.Add([this](const AnimationEvent& event) { _events += event.FunctionName; });
  }

  // The references below are taken from this tree, so it has to be declared before them.
  Node& _root = Build(R"(
    <Animator>
      <Clip name="Pop" length="1">
        <Track target="Icon" property="scale" keys="0:2 0.5:4 1:1"/>
        <Track target="Icon" property="sprite" keys="Coin Mine"/>
        <Event time="1" function="c"/><Event time="0" function="a"/><Event time="0.01" function="b"/>
      </Clip>
      <Clip name="Idle" length="0.41" loop="true"><Event time="0" function="i"/></Clip>
      <Image name="Icon"/>
    </Animator>)");
  Animator& _animator = *_root.GetComponent<Animator>();
  Image& _icon = *_root.Child(0).GetComponent<Image>();
  std::string _events;
};

TEST_F(AnimatorTest, AClipPosesAtOnceRaisesItsEventsInOrderAndHoldsItsEnd) {
  _animator.Play("Pop");
  EXPECT_EQ(_icon.GetNode().Scale().x, 2);
  EXPECT_EQ(_events, "");
  RunSeconds(0.25f);
  // Halfway from 2 at time 0 to 4 at time 0.5 is 3.
  EXPECT_NEAR(_icon.GetNode().Scale().x, 3, 0.01f);
  EXPECT_EQ(_icon.GetSprite()->Name, "Coin");
  RunSeconds(2);
  EXPECT_EQ(_icon.GetNode().Scale().x, 1);
  EXPECT_EQ(_icon.GetSprite()->Name, "Mine");
  EXPECT_EQ(_events, "abc");
  EXPECT_FALSE(_animator.IsPlaying());
}

TEST_F(AnimatorTest, AnEventMayStartALoopWhichRaisesItsOwnOnceATurn) {
  _animator.OnEvent.Add([this](const AnimationEvent& event) {
    if (event.FunctionName == "a") _animator.Play("Idle");
  });
  _animator.Play("Pop");
  RunSeconds(1);
  // Idle replaces Pop at a, so b and c do not come. Turns of 0.41 begin at 0, 0.41 and 0.82, which
  // makes three within the second.
  EXPECT_EQ(_events, "aiii");
}

TEST_F(AnimatorTest, BrokenClipsAreRefused) {
  for (const std::string track : {R"(property="x" keys="1:0 0.5:1")", R"(property="x" keys="0:far")",
                                  R"(property="sprite" keys="NoSuchSprite")", R"(keys="0 1")"}) {
    EXPECT_THROW(Build(R"(<Animator><Clip name="A"><Track )" + track + "/></Clip></Animator>"), TemplateError) << track;
  }
}

}  // namespace
}  // namespace lanternfall
