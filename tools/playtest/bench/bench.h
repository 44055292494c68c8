#pragma once

#include <string>

#include "playtest/driver.h"

namespace lanternfall {

// Prints the figures of docs/performance.md, or only the scenes or sections whose names begin with `only`.
// False if the game logged an error or got stuck. It must be the first to use OpenGL in its process.
bool RunBench(DriverOptions options, const std::string& only);

}  // namespace lanternfall
