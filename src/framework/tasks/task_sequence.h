#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/signal.h"

namespace lanternfall {

// A named list of steps that runs as one routine and can be paused, stopped and taken up again.
// Steps may be added while it runs. Stopping it also ends the wait that it is in.
class TaskSequence : public Object, public std::enable_shared_from_this<TaskSequence> {
 public:
  // Starts a step; the step is done when its task is.
  using TaskNode = std::function<Task<>()>;
  using Condition = std::function<bool()>;

  static constexpr float DefaultCheckInterval = 0.1f;
  static constexpr float NoTimeout = -1;

  explicit TaskSequence(std::string sequenceId) : _sequenceId(std::move(sequenceId)) {}

  const std::string& SequenceId() const { return _sequenceId; }
  bool IsRunning() const { return _isRunning; }
  bool IsPaused() const { return _isPaused; }
  int CurrentTaskIndex() const { return _currentTaskIndex; }
  int TotalTasks() const { return static_cast<int>(_taskQueue.size()); }

  // A task calls its action and then takes one frame.
  TaskSequence& AddTask(Action action) { return InsertTask(TotalTasks(), std::move(action)); }
  TaskSequence& InsertTask(int index, Action action);
  TaskSequence& InsertTaskAfterCurrent(Action action) { return InsertTask(IndexAfterCurrent(), std::move(action)); }

  TaskSequence& AddRoutine(TaskNode routine) { return InsertRoutine(TotalTasks(), std::move(routine)); }
  TaskSequence& InsertRoutine(int index, TaskNode routine);
  TaskSequence& InsertRoutineAfterCurrent(TaskNode routine) {
    return InsertRoutine(IndexAfterCurrent(), std::move(routine));
  }

  TaskSequence& AddDelay(float seconds);
  TaskSequence& AddFrameDelay(int frames);
  TaskSequence& AddCondition(Condition condition, float checkInterval = DefaultCheckInterval,
                             float timeout = NoTimeout);
  TaskSequence& WaitUntil(Condition condition, float timeout = NoTimeout);
  TaskSequence& WaitWhile(Condition condition, float timeout = NoTimeout);

  // Goes on from the step that a stop interrupted.
  TaskSequence& Start();
  TaskSequence& Restart();
  void Stop();
  // Takes effect between steps.
  void Pause();
  void Resume();
  void Reset();
  void Clear();

  Signal<> OnSequenceStarted;
  Signal<> OnSequenceCompleted;
  Signal<> OnSequenceStopped;
  Signal<int, int> OnTaskExecuted;  // Index and count.

 private:
  int IndexAfterCurrent() const { return _isRunning ? _currentTaskIndex + 1 : TotalTasks(); }
  void Rewind();

  Task<> Run();
  Task<> RunAction(Action action);
  Task<> RunDelay(float seconds);
  Task<> RunFrameDelay(int frames);
  Task<> RunCondition(Condition condition, float checkInterval, float timeout);

  std::string _sequenceId;
  std::vector<TaskNode> _taskQueue;
  bool _isRunning = false;
  bool _isPaused = false;
  int _currentTaskIndex = 0;
  int _stopCount = 0;  // Tells the routine that a step or a listener has just stopped it.
};

}  // namespace lanternfall
