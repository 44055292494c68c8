#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace lanternfall {

class Driver;
class Node;

// Whether the game will move on by itself while the player is meant to wait.
bool IsGameBusy();

// The class of the window, panel or widget that a node belongs to.
std::string OwnerOf(const Node& node);

// What the `drive` mode answers each command with.
nlohmann::ordered_json DescribeState(const Driver& driver);

}  // namespace lanternfall
