#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace lanternfall {

class Driver;

// Whether the game will move on by itself while the player is meant to wait.
bool IsGameBusy();

// The class of the current panel, or empty.
std::string CurrentPanelName();
// The classes of the windows that are up, from bottom to top.
std::vector<std::string> ShownWindowNames();

// Where a tap reaches a node of the canvas, or a cell of the board.
Vector2 PixelOf(NodeRef node);

// The class of the window, panel or widget that a node belongs to.
std::string OwnerOf(const Node& node);

// What the `drive` mode answers each command with.
nlohmann::ordered_json DescribeState(const Driver& driver);

}  // namespace lanternfall
