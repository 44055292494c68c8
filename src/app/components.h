#pragma once

namespace lanternfall {

// Lets templates name the game's components.
void RegisterGameComponents();

}  // namespace lanternfall
