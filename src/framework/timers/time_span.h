#pragma once

#include <compare>
#include <cstdint>

namespace lanternfall {

// A duration in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;

  constexpr TimeSpan() = default;
  // Rounds to the nearest whole millisecond, halves away from zero.
  constexpr TimeSpan(float seconds)
      : Ticks(static_cast<int64_t>(double{seconds} * 1000 + (seconds < 0 ? -0.5 : 0.5)) * TicksPerMillisecond) {}

  constexpr TimeSpan& operator+=(TimeSpan other) {
    Ticks += other.Ticks;
    return *this;
  }
  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on the 0 that a defaulted comparison compares with.
  constexpr auto operator<=>(const TimeSpan&) const = default;

  int64_t Ticks = 0;
};

}  // namespace lanternfall
