/*
 * Keeps a queue of step factories and runs them one after another in a single coroutine. Actions,
 * delays and conditions are all wrapped as a TaskNode and enter the queue through InsertRoutine;
 * Run awaits them in order and raises the signals. Stop and Run are linked by _stopCount: a run
 * remembers the count it began with and gives up once it differs, even if a new run has set
 * _isRunning again.
 */
#include "framework/tasks/task_sequence.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/log.h"

namespace lanternfall {

TaskSequence& TaskSequence::InsertTask(int index, Action action) {
  return InsertRoutine(index, [this, action] { return RunAction(action); });
}

TaskSequence& TaskSequence::InsertRoutine(int index, TaskNode routine) {
  // Calling an empty std::function would throw, so an empty routine is queued as an action step
  // instead.
  if (!routine) return InsertTask(index, nullptr);
  // With three steps queued, index 9 appends and index -1 puts the step first.
  _taskQueue.insert(_taskQueue.begin() + std::clamp(index, 0, TotalTasks()), std::move(routine));
  return *this;
}

TaskSequence& TaskSequence::AddDelay(float seconds) {
  return AddRoutine([=, this] { return RunDelay(seconds); });
}

TaskSequence& TaskSequence::AddFrameDelay(int frames) {
  return AddRoutine([=, this] { return RunFrameDelay(frames); });
}

TaskSequence& TaskSequence::AddCondition(Condition condition, float checkInterval, float timeout) {
  return AddRoutine([=, this] { return RunCondition(condition, checkInterval, timeout); });
}

TaskSequence& TaskSequence::WaitUntil(Condition condition, float timeout) {
  return AddCondition(std::move(condition), DefaultCheckInterval, timeout);
}

TaskSequence& TaskSequence::WaitWhile(Condition condition, float timeout) {
  return WaitUntil([condition] { return !condition(); }, timeout);
}

TaskSequence& TaskSequence::Start() {
  if (_isRunning) {
    Log::Warning("序列 '{}' 已在执行中", _sequenceId);
  } else if (_taskQueue.empty()) {
    Log::Warning("序列 '{}' 任务队列为空", _sequenceId);
  } else {
    Run();
  }
  return *this;
}

TaskSequence& TaskSequence::Restart() {
  // Stopping first clears _isRunning, without which Start would only warn.
  Rewind();
  return Start();
}

void TaskSequence::Stop() {
  // Keeps the sequence alive if a listener drops the last other reference. The sequence must
  // already be owned by a shared_ptr.
  const auto self = shared_from_this();
  ++_stopCount;
  StopRoutines();
  _isRunning = _isPaused = false;
  // Raised even when nothing was running, so Restart, Reset and Clear raise it too.
  OnSequenceStopped();
  Log::Info("序列 '{}' 已停止", _sequenceId);
}

void TaskSequence::Pause() {
  if (!_isRunning || _isPaused) return;
  _isPaused = true;
  Log::Info("序列 '{}' 已暂停", _sequenceId);
}

void TaskSequence::Resume() {
  if (!_isPaused) return;
  _isPaused = false;
  Log::Info("序列 '{}' 已恢复", _sequenceId);
}

void TaskSequence::Reset() {
  Rewind();
  Log::Info("序列 '{}' 已重置", _sequenceId);
}

void TaskSequence::Clear() {
  Rewind();
  _taskQueue.clear();
  Log::Info("序列 '{}' 任务队列已清空", _sequenceId);
}

void TaskSequence::Rewind() {
  Stop();
  _currentTaskIndex = 0;
}

Task<> TaskSequence::Run() {
  const auto self = shared_from_this();
  const int stopCount = _stopCount;
  _isRunning = true;
  OnSequenceStarted();
  Log::Info("=== 序列 '{}' 开始执行 ({} 个任务) ===", _sequenceId, TotalTasks());

  while (_stopCount == stopCount && _currentTaskIndex < TotalTasks()) {
    while (_isPaused) co_await NextFrame();
    // A copy, because the step may insert into the queue or clear it while it runs.
    const TaskNode node = _taskQueue[_currentTaskIndex];
    co_await node();
    if (_stopCount == stopCount) OnTaskExecuted(_currentTaskIndex, TotalTasks());
    // Checked again because the listener just called may have stopped or reset the sequence;
    // raising an index that was reset to 0 would skip the first step.
    if (_stopCount == stopCount) ++_currentTaskIndex;
  }
  if (_stopCount != stopCount) co_return;

  Log::Info("=== 序列 '{}' 执行完成 ===", _sequenceId);
  // The state is reset before the signal, so a listener can start the sequence again from its
  // first step.
  _isRunning = _isPaused = false;
  _currentTaskIndex = 0;
  OnSequenceCompleted();
}

Task<> TaskSequence::RunAction(Action action) {
  action();
  co_await NextFrame();
}

Task<> TaskSequence::RunDelay(float seconds) { co_await WaitSeconds(seconds); }

Task<> TaskSequence::RunFrameDelay(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
}

Task<> TaskSequence::RunCondition(Condition condition, float checkInterval, float timeout) {
  float elapsed = 0;
  while (!condition()) {
    co_await WaitSeconds(checkInterval);
    elapsed += checkInterval;
    // Time is counted in whole intervals: an interval of 0.5 and a timeout of 1.2 end the wait
    // after the third, at 1.5. A timeout ends only this step, and the sequence goes on. Zero or
    // less waits without limit.
    if (timeout > 0 && elapsed >= timeout) {
      Log::Warning("条件等待超时 ({}秒)", timeout);
      co_return;
    }
  }
}

}  // namespace lanternfall
