#pragma once

#include "playtest/bench/probes.h"
#include "playtest/driver.h"

// The figures that take the bot to play.
namespace lanternfall {

// The game's own time in the slowest frame of each screen, from a cold start through the handbook and a few runs.
Figures MeasureScreenChanges(const DriverOptions& options);

// Over fifty runs in this process, with every screen and window drawn.
Figures MeasureMemory(const DriverOptions& options);

}  // namespace lanternfall
