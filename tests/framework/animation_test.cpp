/*
 * Checks the animation helpers that add events to clips and turn tweens, clips and effects into
 * tasks that can be awaited. Such a task yields true if its subject ran out and false if it was
 * cut short. The tests start several waits side by side, cancel or destroy some, and compare the
 * results after time has passed. A last test runs example components and counts their log lines.
 */
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/animation/animator_manager.h"
#include "framework/framework_test.h"

namespace lanternfall {
namespace {

using Animations = FrameworkTest;

TEST_F(Animations, AClipTakesOneEventForEachFunctionWithinItsLength) {
  AnimationClip clip{.Length = 2, .FrameRate = 30};
  // With the flag, 30 is a frame number: 30 / 30 frames a second is 1 s. Without it, 30 is taken
  // as seconds and held to the clip's length of 2. The second Step is refused, and the first keeps
  // its time.
  AnimatorManager::AddEventToClip(&clip, {30, "Step"}, true);
  AnimatorManager::AddEventToClip(&clip, {0, "Step"});
  AnimatorManager::AddEventToClip(&clip, {30, "Land"});
  ASSERT_EQ(clip.Events.size(), 2u);
  EXPECT_EQ(clip.Events[0].Time, 1);
  EXPECT_EQ(clip.Events[1].Time, 2);
}

TEST_F(Animations, AWaitForATweenEndsHoweverTheTweenDoes) {
  Node& stays = Scene::World().CreateChild("Stays");
  Node& goes = Scene::World().CreateChild("Goes");
  CancellationSource cancellation;
  // One tween is left to finish, one is cancelled and one loses its node. The cancelled one has
  // not moved y by then, so the node ends at (1, 0).
  const auto completed = AnimatorManager::PlayTweenAsync(TweenX(stays, 1, 0.5f));
  const auto cancelled = AnimatorManager::PlayTweenAsync(TweenY(stays, 1, 0.5f), cancellation.Token());
  const auto orphaned = AnimatorManager::PlayTweenAsync(TweenX(goes, 1, 0.5f));
  cancellation.Cancel();
  goes.Destroy();
  RunSeconds(1);

  EXPECT_TRUE(completed.Result());
  EXPECT_FALSE(cancelled.Result());
  EXPECT_FALSE(orphaned.Result());
  EXPECT_EQ(stays.Position(), Vector2(1, 0));
}

TEST_F(Animations, WaitsLastAsLongAsTheClipOrTheEffectInRealTime) {
  Animator& animator = *Build(R"(<Animator><Clip name="Flag" length="0.5"/></Animator>)").GetComponent<Animator>();
  ParticleSystem& sparks = *Build(R"(<ParticleSystem duration="0.5"/>)").GetComponent<ParticleSystem>();
  CancellationSource cancellation;
  // Stops game time, so that the waits can end only if they count real time.
  Time::SetScale(0);
  const auto clip = AnimatorManager::PlayAnimatorAsync(animator, "Flag");
  // A clip the animator does not have still gets a wait that ends by itself: it runs on past 0.6 s
  // but is over by 1.1.
  const auto missing = AnimatorManager::PlayAnimatorAsync(animator, "Lost");
  const auto effect = AnimatorManager::PlayParticleAsync(sparks);
  // The given 9 s outlast the test, so this one ends through its token and yields false.
  const auto cancelled = AnimatorManager::PlayParticleAsync(sparks, 9, cancellation.Token());

  RunSeconds(0.4f);
  EXPECT_TRUE(clip.IsRunning() && effect.IsRunning());
  RunSeconds(0.2f);
  EXPECT_TRUE(clip.Result() && effect.Result());
  EXPECT_TRUE(missing.IsRunning());
  RunSeconds(0.5f);
  cancellation.Cancel();
  EXPECT_TRUE(missing.Result());
  EXPECT_FALSE(cancelled.Result());
}

using Examples = FrameworkTest;

TEST_F(Examples, RunAsTheySay) {
  Build(R"(<Node name="Demo" class="Test Test_1 TestTaskSepuence"/>)");
  RunSeconds(3);
  EXPECT_EQ(_log.Count(LogKind::Info, "Test: 123"), 2);
  EXPECT_EQ(_log.Count(LogKind::Info, "End: "), 1);
  // The counts cover the whole run, so the second total includes the line seen by 3 s.
  RunSeconds(4);
  EXPECT_EQ(_log.Count(LogKind::Info, "End: "), 2);
  EXPECT_EQ(_log.Count(LogKind::Info, "Demo: 1秒后"), 1);
}

}  // namespace
}  // namespace lanternfall
