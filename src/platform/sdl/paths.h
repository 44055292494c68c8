#pragma once

#include <string>

namespace lanternfall {

// Beside the program, whatever the working directory is.
std::string AssetDirectory();
// Where the system keeps this game's files for the user. Throws if it has no such place.
std::string PreferredDataDirectory();

}  // namespace lanternfall
