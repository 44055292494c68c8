#pragma once

#include "engine/async/scheduler.h"
#include "engine/async/task.h"

namespace lanternfall {

// What a routine awaits to let time pass: always at least a frame.
struct [[nodiscard]] TimeWait : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Scheduler::Current().Sleep(waiter.promise().State(), Seconds, IsRealTime);
  }

  float Seconds;
  bool IsRealTime;
};

inline TimeWait NextFrame() { return {{}, 0, true}; }
inline TimeWait WaitSeconds(float seconds) { return {{}, seconds, false}; }
inline TimeWait WaitRealSeconds(float seconds) { return {{}, seconds, true}; }

}  // namespace lanternfall
