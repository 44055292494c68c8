#pragma once

#include "engine/core/math.h"
#include "run/route/route_map.h"

namespace lanternfall {

// Where the nodes of a map are drawn, measured from the start node with y up.
struct RouteLayout {
  float FloorSpacing = 230;
  float BossFloorSpacing = 350;
  float NodeHSpacing = 218;
  float JitterRange = 10;

  Vector2 GetNodeLocalPosition(const NewRouteNodeEntry& entry, const NewFloorMapData& map) const;
  float GetNodeLocalX(const NewRouteNodeEntry& entry, const NewFloorMapData& map) const;
  // The same for the same node on every visit.
  float GetStableJitter(int nodeId, int salt) const;
  // From the start node to the boss.
  float Height(const NewFloorMapData& map) const;
};

}  // namespace lanternfall
