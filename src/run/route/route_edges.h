#pragma once

#include "framework/random/random_stream.h"
#include "run/route/route_map.h"

namespace lanternfall {

// Joins the nodes of a map that has no edges yet: a random spanning tree, one edge to the boss and a few shortcuts.
// No two edges cross.
void BuildNewRouteEdges(NewFloorMapData& map, RandomStream& random);

}  // namespace lanternfall
