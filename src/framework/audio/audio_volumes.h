#pragma once

#include <functional>

namespace lanternfall {

struct AudioVolumes {
  float Music = 1;
  float Sound = 1;
};

// Reads the player's saved volumes, which are kept above the framework.
using VolumeSource = std::function<AudioVolumes()>;

}  // namespace lanternfall
