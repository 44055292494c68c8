/*
 * Drives a routine from its start through its waits to a single end as completed, failed or
 * stopped. Ending removes it from its owner and passes on to its waiters, which resume, or stop if
 * it was stopped. A frame that is executing cannot be destroyed, so a stop from inside leaves that
 * to the next suspension.
 */
#include "engine/async/task.h"

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace lanternfall {

TaskState::~TaskState() { LogUnobservedFailure(); }

void TaskState::Begin(std::coroutine_handle<> frame, Object* owner) {
  _frame = frame;
  _isExecuting = true;
  _owner = owner ? owner : &Scheduler::Current();
  if (_owner) {
    _owner->_routines.push_back(shared_from_this());
  } else {
    Stop();
  }
}

void TaskState::Suspend() {
  // Destroying the frame also destroys the promise and its reference to this state, so `self`
  // keeps the state alive until the return.
  const auto self = shared_from_this();
  _isExecuting = false;
  if (!IsRunning()) std::exchange(_frame, {}).destroy();
}

void TaskState::SuspendUntilEnded(const std::shared_ptr<TaskState>& awaited) {
  const auto self = shared_from_this();
  _awaited = awaited;
  if (awaited->IsRunning()) {
    awaited->_waiters.push_back(self);
    // A routine that was stopped while executing had nothing awaited when it ended, so the part
    // that it waits for now is stopped here.
    if (!IsRunning() && awaited->_owner == _owner) awaited->Stop();
  } else {
    Stop();
  }
  Suspend();
}

void TaskState::Resume() {
  if (!IsRunning()) return;
  const auto self = shared_from_this();
  _awaited.reset();
  _isExecuting = true;
  _frame.resume();
}

void TaskState::Finish() {
  _isExecuting = false;
  if (_failure && Scheduler::IsAvailable()) Scheduler::Current().WatchFailure(weak_from_this());
  if (IsRunning()) {
    End(_failure ? Status::Failed : Status::Completed);
  } else {
    Suspend();
  }
}

void TaskState::Stop() {
  if (IsRunning()) End(Status::Stopped);
}

void TaskState::End(Status status) {
  const auto self = shared_from_this();
  _status = status;
  if (_owner) std::erase(_owner->_routines, self);

  // A routine of the same owner that this one waits for is a part of it.
  if (const auto awaited = _awaited.lock(); awaited && awaited->_owner == _owner) awaited->Stop();
  if (_frame && !_isExecuting) std::exchange(_frame, {}).destroy();

  for (const auto& waiter : std::exchange(_waiters, {})) {
    if (status == Status::Stopped) {
      waiter->Stop();
    } else {
      waiter->Resume();
    }
  }
}

void TaskState::RethrowFailure() {
  if (!_failure) return;
  _isFailureObserved = true;
  std::rethrow_exception(_failure);
}

void TaskState::LogUnobservedFailure() {
  // Rethrowing marks the failure as observed, so the destructor does not report it a second time.
  if (!_isFailureObserved) Guarded([this] { RethrowFailure(); });
}

}  // namespace lanternfall
