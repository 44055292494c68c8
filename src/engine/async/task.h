#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace lanternfall {

// What a task's handles, its coroutine and those who wait for it share. Game code uses `Task`.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Running, Completed, Failed, Stopped };

  TaskState() = default;
  virtual ~TaskState();

  Status CurrentStatus() const { return _status; }
  bool IsRunning() const { return _status == Status::Running; }

  void Begin(std::coroutine_handle<> frame, Object* owner);
  // Every wait calls this as the last thing that it does. The frame may be gone when it returns.
  void Suspend();
  void SuspendUntilEnded(const std::shared_ptr<TaskState>& awaited);
  void Resume();

  void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
  void Finish();
  void Stop();

  void RethrowFailure();
  void LogUnobservedFailure();

 private:
  void End(Status status);

  Status _status = Status::Running;
  std::coroutine_handle<> _frame;
  bool _isExecuting = false;
  Handle<Object> _owner;
  std::exception_ptr _failure;
  bool _isFailureObserved = false;
  std::weak_ptr<TaskState> _awaited;
  std::vector<std::shared_ptr<TaskState>> _waiters;
};

template <class T>
struct TaskResult final : TaskState {
  std::optional<T> Value;
};
template <>
struct TaskResult<void> final : TaskState {};

template <class T>
class TaskPromise;

// A routine that spans frames, or any result that comes later.
//
// A coroutine returning a task starts at once and runs to its first real wait inside the call. It
// goes on whether or not the task is kept. It belongs to the object that it is a member of (or that
// is its first parameter) and stops with that object. Stopping runs the destructors of its locals,
// and also stops whoever awaits it. A failure that nobody awaits is logged.
//
// A coroutine takes its other parameters by value and is never a lambda: references and captures do
// not survive a wait.
template <class T = void>
class Task {
 public:
  using promise_type = TaskPromise<T>;

  // Has already ended, so a step with nothing to wait for can `return {};`.
  Task() = default;
  explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

  bool IsRunning() const { return _state && _state->IsRunning(); }
  bool IsStopped() const { return _state && _state->CurrentStatus() == TaskState::Status::Stopped; }

  // A routine that stops itself runs on to its next wait.
  void Stop() const {
    if (const auto state = _state) state->Stop();
  }

  // Of a task that has completed; throws what a failed one threw.
  T Result() const {
    if (_state) _state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return _state ? _state->Value.value() : T{};
  }

  bool await_ready() const { return !IsRunning() && !IsStopped(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().State().SuspendUntilEnded(_state);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<TaskResult<T>> _state;
};

template <class T>
class TaskPromiseBase {
 public:
  TaskState& State() const { return *_state; }

  std::suspend_never initial_suspend() const { return {}; }
  void unhandled_exception() { _state->SetFailure(std::current_exception()); }

  auto final_suspend() const noexcept {
    struct Finisher : std::suspend_always {
      // NOLINTNEXTLINE(bugprone-exception-escape): the language wants it noexcept, and only a lack of memory throws.
      void await_suspend(std::coroutine_handle<>) const noexcept { Finished->Finish(); }
      TaskState* Finished;
    };
    return Finisher{{}, _state.get()};
  }

  Task<T> get_return_object() {
    _state->Begin(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)), _owner);
    return Task<T>(_state);
  }

  TaskPromiseBase() = default;
  template <class First, class... Rest>
  explicit TaskPromiseBase(First& first, Rest&...) {
    if constexpr (std::derived_from<First, Object>) _owner = &const_cast<std::remove_const_t<First>&>(first);
  }

 protected:
  std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();

 private:
  Object* _owner = nullptr;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  using TaskPromiseBase<T>::TaskPromiseBase;
  void return_value(T value) { this->_state->Value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  using TaskPromiseBase<void>::TaskPromiseBase;
  void return_void() {}
};

// A task that is ended by hand. Copies share the task; only the first ending counts, and whoever
// waits goes on inside that call.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }

  template <class... Result>
  bool TrySetResult(Result&&... result) const {
    if (!_state->IsRunning()) return false;
    if constexpr (!std::is_void_v<T>) _state->Value.emplace(std::forward<Result>(result)...);
    _state->Finish();
    return true;
  }

  bool TrySetFailure(std::exception_ptr failure) const {
    if (!_state->IsRunning()) return false;
    _state->SetFailure(std::move(failure));
    _state->Finish();
    return true;
  }

  // Stops whoever waits.
  void Cancel() const { _state->Stop(); }

 private:
  std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

}  // namespace lanternfall
