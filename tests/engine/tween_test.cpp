/*
 * Runs tweens and sequences on one node and checks its position, its scale and how often callbacks
 * ran. Tweens start by themselves once made and move on as the engine runs frames, so a test sets
 * them up, lets time pass and reads the node. Linear easing is chosen where a value is read
 * midway, which makes it plain proportion.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

class Tweens : public EngineTest {
 protected:
  float X() const { return _node.Position().x; }

  Node& _node = Scene::World().CreateChild("node");
  int _calls = 0;
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactly) {
  TweenX(_node, 100, 1).SetRelative().SetDelay(0.5f).OnComplete([this] { ++_calls; });
  // Moved after the tween is made but before its delay is over, so the relative end is 20 + 100 =
  // 120; a start read at once would give 100.
  _node.SetX(20);
  RunSeconds(1);
  EXPECT_NEAR(X(), 95, 0.01f);  // OutQuad is three quarters of the way at half time.
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 120);
  RunSeconds(1);
  EXPECT_EQ(_calls, 1);
}

TEST_F(Tweens, NeverCallsBackInsideTheCallThatMadeIt) {
  // Even with no delay a call waits for a later frame, so the inner one needs a second frame after
  // the outer.
  DelayedCall(_node, 0, [this] { DelayedCall(_node, 0, [this] { ++_calls; }); });
  RunFrames();
  EXPECT_EQ(_calls, 0);
  RunFrames();
  EXPECT_EQ(_calls, 1);
}

TEST_F(Tweens, LoopsRestartOrComeBack) {
  TweenX(_node, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  TweenY(_node, 10, 1).SetEase(Ease::Linear).SetLoops(Endless);
  // An inactive node is still tweened. At 1.25 s the yoyo is a quarter of the way back, at 7.5; at
  // 4.25 s it has long ended at 0, and the endless one is a quarter into its fifth pass, at 2.5.
  _node.SetActive(false);
  RunSeconds(1.25f);
  EXPECT_NEAR(X(), 7.5f, 0.01f);
  RunSeconds(3);
  EXPECT_EQ(X(), 0);
  EXPECT_NEAR(_node.Position().y, 2.5f, 0.01f);
}

TEST_F(Tweens, ASequencePlaysItsStepsInOrderEvenWithinOneLongFrame) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(X()); };
  // X and the scale start together, and the first note waits for the longer of them, at 0.1 s. The
  // inserted callback falls at 0.11, inside the pause, and the nested sequence runs from 0.15 to
  // 0.2, from 10 to 15. One frame of 0.3 s spans it all, yet each callback must see the values of
  // its own moment.
  Sequence(_node)
      .Append(TweenX(_node, 10, 0.05f))
      .Join(TweenScale(_node, 2, 0.1f))
      .AppendCallback(note)
      .AppendInterval(0.05f)
      .Append(Sequence(_node).Append(TweenX(_node, 5, 0.05f).SetRelative()).OnComplete(note))
      .InsertCallback(0.11f, [&] { seen.push_back(_node.Scale().x); })
      .OnComplete([this] { ++_calls; });
  _engine.RunFrame(0.3f);
  EXPECT_THAT(seen, testing::ElementsAre(10, 2, 15));
  EXPECT_EQ(_calls, 1);
}

TEST_F(Tweens, ALoopingSequenceRunsItsCallbacksEveryPass) {
  Sequence(_node).Append(TweenX(_node, 10, 0.5f)).AppendCallback([this] { ++_calls; }).SetLoops(3);
  RunSeconds(3);
  EXPECT_EQ(_calls, 3);
}

TEST_F(Tweens, AKillLeavesTheValueAndSparesLaterTweens) {
  const Task<> completion = TweenX(_node, 100, 1).SetEase(Ease::Linear).OnComplete([this] { ++_calls; }).Completion();
  RunSeconds(0.5f);
  // Stops X halfway at 50 without completing it: OnComplete stays silent and the waiting task is
  // stopped. The tween made afterwards on the same node is not touched.
  KillTweens(_node);
  TweenY(_node, 7, 0.1f);
  RunSeconds(1);
  EXPECT_NEAR(X(), 50, 0.01f);
  EXPECT_EQ(_node.Position().y, 7);
  EXPECT_EQ(_calls, 0);
  EXPECT_TRUE(completion.IsStopped());
}

TEST_F(Tweens, ShakesAndPunchesMoveAndComeBackToRest) {
  _node.SetPosition({3, 4});
  ShakePosition(_node, 0.4f, 10);
  PunchScale(_node, 0.3f, 0.2f);
  // The punch is at its peak halfway through its 0.2 s, at 1 + 0.3, while the shake is still 10
  // away from rest.
  RunSeconds(0.1f);
  EXPECT_NEAR(Distance(_node.Position(), {3, 4}), 10, 0.1f);
  EXPECT_NEAR(_node.Scale().x, 1.3f, 0.01f);
  RunSeconds(0.5f);
  EXPECT_EQ(_node.Position(), Vector2(3, 4));
  EXPECT_EQ(_node.Scale(), Vector2(1));
}

TEST_F(Tweens, AFailingCallbackDoesNotHoldUpTheOthers) {
  DelayedCall(_node, 0, [] { throw std::runtime_error("broken"); });
  DelayedCall(_node, 0, [this] { ++_calls; });
  RunFrames(2);
  EXPECT_EQ(_calls, 1);
  EXPECT_EQ(_log.TakeErrors("broken"), 1);
}

TEST_F(Tweens, ASequenceCanEndInAnEndlessLoop) {
  Sequence(_node).AppendInterval(0.5f).Append(TweenX(_node, 10, 1).SetEase(Ease::Linear).SetLoops(Endless));
  // After the pause 1.5 s of looping remain, so the tween is halfway through its second pass.
  RunSeconds(2);
  EXPECT_NEAR(X(), 5, 0.01f);
}

TEST_F(Tweens, ASequenceBuiltAfterItsOwnerWentIsHarmless) {
  _node.DestroyImmediate();
  Sequence(_node).AppendCallback([this] { ++_calls; });
  RunFrames(2);
  EXPECT_EQ(_calls, 0);
}

}  // namespace
}  // namespace lanternfall
