/*
 * Gives the engine clock's Unix time as an int of seconds or a 64-bit count of milliseconds.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"

namespace lanternfall {

// The time since 1970-01-01 00:00 UTC.
struct TimeUtils {
  static int GetCurrentTimestamp() {
    const int64_t seconds = Time::UnixSeconds();
    // Throws from 2^31 seconds on, in January 2038, rather than wrap to a negative number.
    if (!std::in_range<int>(seconds)) throw std::overflow_error("The time does not fit into 32 bits");
    return static_cast<int>(seconds);
  }

  static int64_t GetCurrentMilliTimestamp() {
    return Time::UnixSeconds() * 1000 + static_cast<int64_t>(std::fmod(Time::RealNow(), 1) * 1000);
  }
};

}  // namespace lanternfall
