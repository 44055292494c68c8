#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/service.h"

namespace lanternfall {

// Wakes the routines that wait for time to pass, and owns those that have no other owner.
class Scheduler : public Object, public Service<Scheduler> {
 public:
  ~Scheduler() override { StopRoutines(); }

  // Never wakes the routine in the frame in which it lay down.
  void Sleep(TaskState& routine, float seconds, bool isRealTime);
  // Logs the failure at the end of the frame unless somebody has awaited it by then.
  void WatchFailure(std::weak_ptr<TaskState> failed) { _failed.push_back(std::move(failed)); }

  void WakeRoutines();
  void LogFailures();

 private:
  struct Sleeper {
    std::shared_ptr<TaskState> Routine;
    int64_t SinceFrame;
    double WakeTime;
    bool IsRealTime;
  };

  std::vector<Sleeper> _sleepers;
  std::vector<std::weak_ptr<TaskState>> _failed;
};

}  // namespace lanternfall
