#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace lanternfall {

// The game's only clock. It moves when the host runs a frame, so a test can run it at any speed.
// Game time follows the time scale; real time does not.
class Time : public Service<Time> {
 public:
  explicit Time(int64_t unixSecondsAtStart) : _unixSecondsAtStart(unixSecondsAtStart) {}

  static float DeltaTime() { return Current()._deltaTime; }
  static float RealDeltaTime() { return Current()._realDeltaTime; }
  // Seconds since the engine started.
  static double Now() { return Current()._now; }
  static double RealNow() { return Current()._realNow; }
  static int64_t FrameCount() { return Current()._frameCount; }
  static int64_t UnixSeconds() { return Current()._unixSecondsAtStart + static_cast<int64_t>(RealNow()); }

  static void SetScale(float scale) { Current()._scale = scale; }

  void BeginFrame(float realSeconds) {
    ++_frameCount;
    _realDeltaTime = realSeconds;
    _deltaTime = (realSeconds < LongestStep ? realSeconds : LongestStep) * _scale;
    _realNow += _realDeltaTime;
    _now += _deltaTime;
  }

 private:
  // A stall must not skip an animation.
  static constexpr float LongestStep = 1.0f / 3;

  int64_t _unixSecondsAtStart;
  int64_t _frameCount = 0;
  double _now = 0;
  double _realNow = 0;
  float _deltaTime = 0;
  float _realDeltaTime = 0;
  float _scale = 1;
};

}  // namespace lanternfall
