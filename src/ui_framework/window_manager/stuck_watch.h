#pragma once

#include <string>

#include "engine/async/task.h"

namespace lanternfall {

// Lives as long as one show or hide, and raises `ViewDeck`'s stuck indicator if that takes too long.
class StuckWatch {
 public:
  explicit StuckWatch(std::string message);
  StuckWatch(const StuckWatch&) = delete;
  StuckWatch& operator=(const StuckWatch&) = delete;
  ~StuckWatch();

  static bool IsAnyRunning() { return _runningCount > 0; }

 private:
  Task<> Watch(std::string message);

  static inline int _runningCount = 0;
  bool _isStuck = false;
  Task<> _watch;
};

}  // namespace lanternfall
