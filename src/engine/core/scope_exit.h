#pragma once

#include <utility>

#include "engine/core/log.h"

namespace lanternfall {

// Runs a clean-up when its scope is left by any road, the stopping of a routine included.
template <class CleanUp>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(CleanUp cleanUp) : _cleanUp(std::move(cleanUp)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { Guarded(_cleanUp); }

 private:
  CleanUp _cleanUp;
};

}  // namespace lanternfall
