/*
 * Drives the timer service and counts how often callbacks fire. Some tests call Update directly
 * with ticks of 0.03 seconds, which makes the firing tick predictable; others run whole frames, so
 * that the frame loop is tested too. What a callback does to the service while it fires is set
 * through the counter's Then.
 */
#include "framework/frame_hub/mono_manager.h"
#include "framework/framework_test.h"
#include "framework/timers/timer_manager.h"

namespace lanternfall {
namespace {

struct Counter : Object {
  // Builds an equal Action at each call, so a timer can be found, restarted or removed without
  // keeping the first one.
  Action Key() { return {this, &Counter::Fire}; }
  void Fire() {
    // Counted before Then runs, so a callback that throws or shuts the service down is still
    // counted.
    ++Count;
    Then();
  }

  int Count = 0;
  Action Then;
};

struct Timers : FrameworkTest {
  void Tick(int ticks, float seconds = 0.03f) {
    for (int i = 0; i < ticks; ++i) Service.Update(seconds);
  }

  TimerManager& Service = TimerManager::Instance();
  Counter A, B;
};

TEST_F(Timers, CountFramesInWholeMilliseconds) {
  RunFrames(60);
  EXPECT_EQ(Service.UnscaledElapsedTime(), TimeSpan(60 * 0.017f));
}

TEST_F(Timers, JoinAfterOneTickAndDropTheOvershoot) {
  Service.Repeat(0.1f, 3, A.Key());
  Service.Repeat(0.1f, 0, B.Key());
  Tick(8);
  // The first tick only takes the timers in. Four more make 0.12 seconds, which fires and drops
  // the extra 0.02, so firings come at ticks 5, 9, 13, 17 and 21. A count of 0 repeats without
  // end.
  EXPECT_EQ(A.Count, 1);
  Tick(13);
  EXPECT_EQ(A.Count, 3);
  EXPECT_EQ(B.Count, 5);
  EXPECT_FALSE(Service.Exists(A.Key()));
}

TEST_F(Timers, AddingTheSameCallbackRestartsIt) {
  Service.Delay(0.09f, A.Key());
  Tick(3);
  Service.Delay(0.09f, A.Key());
  Tick(2);
  EXPECT_EQ(A.Count, 0);

  A.Then = [&] { Service.CallLater(A.Key()); };
  Tick(3);
  // The restarted timer is already in, so its third tick brings it to 0.09 seconds and fires it.
  // CallLater, called from within the firing, then fires in both of the following ticks.
  EXPECT_EQ(A.Count, 3);
}

TEST_F(Timers, ARemovedTimerDoesNotFireInTheSameTick) {
  A.Then = [&] { Service.Remove(B.Key()); };
  Service.AddUpdate(A.Key());
  Service.AddUpdate(B.Key());
  Tick(3);
  EXPECT_EQ(B.Count, 0);
}

TEST_F(Timers, OnlyScaledTimersFollowTheTimeScale) {
  Service.SetTimeScale(-2);
  Service.Delay(0.03f, A.Key());
  Service.UnscaledDelay(0.03f, B.Key());
  Tick(5);
  EXPECT_EQ(A.Count, 0);
  EXPECT_EQ(B.Count, 1);
}

TEST_F(Timers, AFailedOneShotDoesNotFireAgain) {
  A.Then = [] { throw std::runtime_error("broken"); };
  Service.CallLater(A.Key());
  Service.CallLater(B.Key());
  RunFrames(5);
  EXPECT_EQ(_log.TakeErrors("broken"), 1);
  EXPECT_EQ(A.Count, 1);
  EXPECT_EQ(B.Count, 1);
}

TEST_F(Timers, AShutdownInsideALastFiringStopsTheTicksAndReleasesTheTimerOnce) {
  A.Then = [&] { Service.Shutdown(); };
  Service.CallLater(A.Key());
  RunFrames(2);
  const TimeSpan elapsedAtShutdown = Service.ElapsedTime();
  RunFrames(2);
  EXPECT_EQ(Service.ElapsedTime(), elapsedAtShutdown);

  // A timer that was pooled twice would now serve both of these.
  TimerManager::SetInstance(&Service);
  Service.Initialize();
  // Without this, A would shut the service down again.
  A.Then = nullptr;
  Service.CallLater(A.Key());
  Service.CallLater(B.Key());
  RunFrames(3);
  EXPECT_EQ(A.Count, 2);
  EXPECT_EQ(B.Count, 1);
}

TEST_F(Timers, FrameListenersRunOncePerEntry) {
  MonoManager::Instance().AddUpdateListener(A.Key());
  MonoManager::Instance().AddUpdateListener(A.Key());
  RunFrames(1);
  MonoManager::Instance().RemoveUpdateListener(A.Key());
  RunFrames(1);
  // Two entries give two firings in the first frame. One removal takes out a single entry, which
  // leaves one firing for the second frame.
  EXPECT_EQ(A.Count, 3);
}

}  // namespace
}  // namespace lanternfall
