#pragma once

#include <vector>

#include "framework/audio/audio_volumes.h"
#include "framework/core/singleton_manager_bootstrapper.h"

namespace lanternfall {

// The framework's own managers; the game appends its. Without a source both volumes start at 1.
std::vector<ManagerEntry> FrameworkManagers(VolumeSource savedVolumes = {});

// Lets templates name the components of the framework and of the UI framework.
void RegisterFrameworkComponents();

}  // namespace lanternfall
