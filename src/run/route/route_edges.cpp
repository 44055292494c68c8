/*
 * Turns the laid-out nodes of a route map into a graph whose edges do not cross. Nodes count as
 * points, column as x and row as y, and each new edge must pass TryAddNewRouteEdge. A random tree
 * grows from the start over the grid, then nodes still without an edge are offered one, then
 * shortcuts are tried. A last check logs an error if the result does not hold together. The steps
 * share only the map and the random stream, so their order also fixes the order of the draws.
 */
#include "run/route/route_edges.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "run/route/route_nodes.h"

namespace lanternfall {
namespace {

// Rolled for each candidate in turn, not once per node, so a node with more candidates is likelier
// to get its try.
constexpr int ExtraEdgePercent = 35;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Segments that only touch, or lie on one line, do not cross.
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // A product is negative only when two ends lie on opposite sides of the other segment's line.
  // For (0,0)-(1,1) against (1,0)-(0,1) the crosses are 1 and -1, then -1 and 1: both products are
  // -1, so they cross. A shared end gives a zero, which lets edges meet at a node.
  return Cross(d - c, a - c) * Cross(d - c, b - c) < 0 && Cross(b - a, c - a) * Cross(b - a, d - a) < 0;
}

Vector2 GetNewRouteGeometryPosition(const NewFloorMapData& map, int nodeId) {
  return {map.Nodes[nodeId].Col, map.Nodes[nodeId].Row};
}

bool DoesNewRouteEdgeCrossExistingEdges(const NewFloorMapData& map, int from, int to) {
  const auto at = [&](int nodeId) { return GetNewRouteGeometryPosition(map, nodeId); };
  return std::ranges::any_of(map.Edges, [&](const NewRouteEdgeData& edge) {
    return SegmentsIntersect(at(from), at(to), at(edge.FromNodeId), at(edge.ToNodeId));
  });
}

bool TryAddNewRouteEdge(NewFloorMapData& map, int from, int to) {
  // A copy of an existing edge lies on the same line and would pass the crossing test, so
  // duplicates need a check of their own.
  if (map.AreJoined(from, to) || DoesNewRouteEdgeCrossExistingEdges(map, from, to)) return false;
  map.Edges.push_back({std::min(from, to), std::max(from, to)});
  return true;
}

// Everything but the boss, which is joined last.
std::vector<int> ActiveNodeIds(const NewFloorMapData& map) {
  return NodeIdsWhere(map, [](const NewRouteNodeEntry& node) { return !node.IsBoss; });
}

// The start neighbours the whole first row, and the boss the whole last row. The boss is nobody's candidate.
std::vector<int> GetAnyNeighborCandidates(const NewFloorMapData& map, int nodeId) {
  const NewRouteNodeEntry& node = map.Nodes[nodeId];
  return NodeIdsWhere(map, [&](const NewRouteNodeEntry& other) {
    if (other.IsBoss || other.NodeId == nodeId) return false;
    if (node.IsStart || node.IsBoss || other.IsStart) return std::abs(node.Row - other.Row) == 1;
    return AreAdjacent(node, other);
  });
}

void GrowSpanningTree(NewFloorMapData& map, RandomStream& random) {
  std::vector<int> connected{NewFloorMapData::StartNodeId};
  while (true) {
    std::vector<std::pair<int, int>> frontier;
    for (const int from : connected) {
      for (const int to : GetAnyNeighborCandidates(map, from)) {
        if (!Contains(connected, to)) frontier.emplace_back(from, to);
      }
    }
    random.Shuffle(frontier);
    // The predicate itself adds the edge and the search stops at the first success, so each round
    // joins one new node. When no step fits, the tree is done.
    const auto* joined =
        FindIf(frontier, [&](const auto& step) { return TryAddNewRouteEdge(map, step.first, step.second); });
    if (!joined) return;
    connected.push_back(joined->second);
  }
}

// The boss is the last node, and the only one that the tree always leaves out.
void EnsureEveryNodeHasEdge(NewFloorMapData& map, RandomStream& random) {
  for (const NewRouteNodeEntry& node : map.Nodes) {
    if (node.IsCleared || !GetNewRouteNeighborNodeIds(map, node.NodeId).empty()) continue;
    std::vector<int> candidates = GetAnyNeighborCandidates(map, node.NodeId);
    random.Shuffle(candidates);
    for (const int candidate : candidates) {
      if (TryAddNewRouteEdge(map, node.NodeId, candidate)) break;
    }
  }
}

// Each grid node gets one try at most, whether or not that edge fits.
void AddExtraEdges(NewFloorMapData& map, RandomStream& random) {
  std::vector<int> nodeIds = GridNodeIds(map);
  random.Shuffle(nodeIds);
  for (const int nodeId : nodeIds) {
    std::vector<int> candidates = GetAnyNeighborCandidates(map, nodeId);
    // Shortcuts never lead back to the start: its edges come from the two earlier steps.
    std::erase(candidates, NewFloorMapData::StartNodeId);
    random.Shuffle(candidates);
    for (const int candidate : candidates) {
      if (random.RandomInt(0, 99) >= ExtraEdgePercent) continue;
      TryAddNewRouteEdge(map, nodeId, candidate);
      break;
    }
  }
}

bool IsNewRouteMapPlayableConnected(const NewFloorMapData& map) {
  // The boss is not among the active ids, so it is tested apart: one neighbour is enough.
  return AreAllConnected(ActiveNodeIds(map), [&](int a, int b) { return map.AreJoined(a, b); }) &&
         !GetNewRouteNeighborNodeIds(map, map.Nodes.back().NodeId).empty();
}

}  // namespace

void BuildNewRouteEdges(NewFloorMapData& map, RandomStream& random) {
  GrowSpanningTree(map, random);
  EnsureEveryNodeHasEdge(map, random);
  AddExtraEdges(map, random);
  if (!IsNewRouteMapPlayableConnected(map)) {
    Log::Error("[LevelManager] NewFloorMap generated unplayable edges. Check clear/connect rules.");
  }
}

}  // namespace lanternfall
