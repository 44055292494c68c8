#include "engine/async/scheduler.h"

#include "engine/core/time.h"

namespace lanternfall {

void Scheduler::Sleep(TaskState& routine, float seconds, bool isRealTime) {
  // Six frames of 1/60 s are 0.1 s, whatever the rounding says.
  constexpr double Tolerance = 1e-6;
  const double now = isRealTime ? Time::RealNow() : Time::Now();
  _sleepers.push_back({routine.shared_from_this(), Time::FrameCount(), now + seconds - Tolerance, isRealTime});
  routine.Suspend();
}

void Scheduler::WakeRoutines() {
  // By index: a routine that wakes may lie down again, at the end of the list.
  for (size_t i = 0; i < _sleepers.size(); ++i) {
    Sleeper& sleeper = _sleepers[i];
    const double now = sleeper.IsRealTime ? Time::RealNow() : Time::Now();
    if (sleeper.SinceFrame < Time::FrameCount() && now >= sleeper.WakeTime) {
      std::exchange(sleeper.Routine, nullptr)->Resume();
    }
  }
  std::erase_if(_sleepers, [](const Sleeper& sleeper) { return !sleeper.Routine || !sleeper.Routine->IsRunning(); });
}

void Scheduler::LogFailures() {
  for (const auto& failed : std::exchange(_failed, {})) {
    if (const auto state = failed.lock()) state->LogUnobservedFailure();
  }
}

}  // namespace lanternfall
