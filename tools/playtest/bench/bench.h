#pragma once

#include <string>

#include "playtest/bench/probes.h"
#include "playtest/driver.h"

namespace lanternfall {

// How long the benchmark dwells on what it measures. The figures of docs/performance.md take the default; a much
// shorter pace only shows that the benchmark still works.
struct BenchPace {
  int Rounds = 12;  // Of each scene's play, for the game's own time.
  float CalmDownSeconds = 5;
  float IdleSeconds = 3;
  int FloorFrames = 120;
  glm::ivec2 SoftwareDriverSize{540, 960};
};

// The figures of docs/performance.md, or only those of the scenes or sections whose names begin with `only`.
// Throws if the game logged an error or got stuck. It must be the first to use OpenGL in its process.
Figures MeasureBench(const DriverOptions& options, const std::string& only, const BenchPace& pace = {});

// Prints them as one line of JSON. False if they could not be measured.
bool RunBench(DriverOptions options, const std::string& only);

}  // namespace lanternfall
