/*
 * Runs step sequences frame by frame and reads their order from a string to which each noted step
 * adds a letter. Steps are queued first, then Start sets them going while the test moves time on.
 */
#include "framework/framework_test.h"
#include "framework/tasks/task_sequence_manager.h"

namespace lanternfall {
namespace {

struct Sequences : FrameworkTest {
  Action Note(char step) {
    return [this, step] { Trace += step; };
  }

  std::shared_ptr<TaskSequence> Steps = TaskSequenceManager::Instance().CreateSequence("steps");
  std::string Trace;
};

TEST_F(Sequences, PauseBetweenStepsAndTakeLateInsertions) {
  Steps->OnSequenceCompleted.Add(Note('.'));
  Steps->AddTask(Note('a')).AddDelay(1).AddTask(Note('c')).Start();
  RunSeconds(0.5f);
  Steps->InsertTaskAfterCurrent(Note('b')).Pause();
  RunSeconds(2);
  // The delay goes on counting through the pause, but no step runs. That is why four frames after
  // Resume are enough for b, c and the completion.
  EXPECT_EQ(Trace, "a");
  Steps->Resume();
  RunFrames(4);
  EXPECT_EQ(Trace, "abc.");
}

TEST_F(Sequences, AStoppedOneGoesOnWhereItWas) {
  Steps->AddTask(Note('a')).AddDelay(1).AddTask(Note('b')).Start();
  RunSeconds(0.5f);
  Steps->Stop();
  RunSeconds(2);
  EXPECT_EQ(Trace, "a");
  Steps->Start();
  RunSeconds(1.1f);
  EXPECT_EQ(Trace, "ab");
}

TEST_F(Sequences, AConditionTimesOutAfterWholeIntervals) {
  int tests = 0;
  // The condition stays true, so the wait can end by its timeout alone: one second holds ten
  // tests, 0.1 seconds apart.
  Steps->WaitWhile([&] { return ++tests > 0; }, 1).AddTask(Note('a')).Start();
  RunSeconds(2);
  EXPECT_EQ(tests, 10);
  EXPECT_EQ(Trace, "a");
}

TEST_F(Sequences, AStepCanRemoveItsOwnSequence) {
  Steps->AddFrameDelay(1).AddTask([] { TaskSequenceManager::Instance().RemoveSequence("steps"); });
  Steps->AddTask(Note('a')).Start();
  // The test gives up its own pointer here, so that removal from inside the running step can be
  // seen to free the sequence.
  const std::weak_ptr<TaskSequence> removed = std::exchange(Steps, nullptr);
  RunFrames(5);
  EXPECT_EQ(Trace, "");
  EXPECT_TRUE(removed.expired());
}

}  // namespace
}  // namespace lanternfall
