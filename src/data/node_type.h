#pragma once

namespace lanternfall {

// The kind of a route-map node. Tables and saves store the numbers.
enum class NodeType {
  Shop = 0,
  NormalBattle = 1,
  SpecialBattle = 2,  // an elite battle
  Chest = 3,
  Boss = 4,
  Upgrade = 5,
  Bar = 6,
  Event = 7,
};

}  // namespace lanternfall
