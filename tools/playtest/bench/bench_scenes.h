#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

namespace lanternfall {

// Something that the game must do at full speed. It is opened once and then played for several rounds.
struct BenchScene {
  using Script = void (*)(Driver& driver);

  std::string Name;
  Script Open;               // From a fresh launch.
  Script Play;               // These are the frames that count.
  Script Prepare = nullptr;  // Before each round.
  int Cells = 0;
};

std::vector<BenchScene> BenchScenes();

}  // namespace lanternfall
