#pragma once

#include <vector>

#include "framework/core/singleton_manager_bootstrapper.h"

namespace lanternfall {

// Every manager of the game. The outside services must be running before these start.
std::vector<ManagerEntry> GameManagers();

}  // namespace lanternfall
