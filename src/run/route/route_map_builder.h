#pragma once

#include <functional>

#include "data/tables/battle_rows.h"
#include "framework/random/random_stream.h"
#include "run/route/route_map.h"

namespace lanternfall {

// Adjusts how many nodes of a type the map should hold.
using NodeCountModifier = std::function<int(NodeType type, int count)>;

// Saves hold no map, only its seed: a change to the order or the number of draws here breaks every saved run.
NewFloorMapData BuildNewFloorMap(const TB_NewFloor& floor, RandomStream& random,
                                 const NodeCountModifier& modifyCount = {});

}  // namespace lanternfall
