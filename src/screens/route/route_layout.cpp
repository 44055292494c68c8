/*
 * Computes where each node of a map stands from its row, column and id alone, so the same map
 * gives the same picture each time.
 */
#include "screens/route/route_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "run/route/route_nodes.h"

namespace lanternfall {

Vector2 RouteLayout::GetNodeLocalPosition(const NewRouteNodeEntry& entry, const NewFloorMapData& map) const {
  constexpr int SaltX = 17;
  constexpr int SaltY = 53;
  if (entry.IsStart) return {};
  const Vector2 jitter(GetStableJitter(entry.NodeId, SaltX), GetStableJitter(entry.NodeId, SaltY));
  // With the default spacings and 10 rows the boss stands at 230 * 10 + 350 = 2650, which is 350
  // above the last row at 2300.
  if (entry.IsBoss) return Vector2(0, Height(map)) + jitter;
  return Vector2(GetNodeLocalX(entry, map), FloorSpacing * static_cast<float>(entry.Row + 1)) + jitter;
}

// A row of one or two nodes is drawn in the middle; a longer one keeps its columns.
float RouteLayout::GetNodeLocalX(const NewRouteNodeEntry& entry, const NewFloorMapData& map) const {
  const auto inRow = [&](const NewRouteNodeEntry& node) { return node.Row == entry.Row; };
  const auto toTheLeft = [&](const NewRouteNodeEntry& node) { return inRow(node) && node.Col < entry.Col; };
  const auto centered = [&](int index, int count) {
    return NodeHSpacing * static_cast<float>(2 * index - count + 1) / 2;
  };
  // With the default spacing of 218, one node stands at 0 and two at -109 and 109, whatever their
  // columns. Three nodes in a map of 5 columns use slots from -436 to 436.
  const int rowCount = CountOf(NodeIdsWhere(map, inRow));
  return rowCount <= 2 ? centered(CountOf(NodeIdsWhere(map, toTheLeft)), rowCount) : centered(entry.Col, map.Cols);
}

float RouteLayout::GetStableJitter(int nodeId, int salt) const {
  constexpr int Steps = 10000;
  if (JitterRange <= 0) return 0;
  // Multiplied as unsigned, where overflow wraps instead of being undefined. The remainder's
  // absolute value lies in 0 to 9999, so dividing by 9999 covers the whole range from -JitterRange
  // to JitterRange.
  const auto hash =
      static_cast<int32_t>((static_cast<uint32_t>(nodeId) * 73856093U) ^ (static_cast<uint32_t>(salt) * 19349663U));
  return Lerp(-JitterRange, JitterRange, static_cast<float>(std::abs(hash % Steps)) / (Steps - 1));
}

float RouteLayout::Height(const NewFloorMapData& map) const {
  // A map without rows still counts as one, which gives 230 + 350 = 580 by default.
  return FloorSpacing * static_cast<float>(std::max(map.Rows, 1)) + BossFloorSpacing;
}

}  // namespace lanternfall
