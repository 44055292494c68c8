/*
 * Lookups on a route map, all resting on two rules: a node's id is its index in `Nodes`, and an
 * edge is stored once with the smaller id first.
 */
#include "run/route/route_map.h"

#include <algorithm>
#include <utility>

#include "engine/core/lists.h"

namespace lanternfall {

const NewRouteNodeEntry* NewFloorMapData::FindNode(int nodeId) const {
  const bool exists = nodeId >= 0 && nodeId < CountOf(Nodes) && !Nodes[nodeId].IsCleared;
  return exists ? &Nodes[nodeId] : nullptr;
}

NewRouteNodeEntry* NewFloorMapData::FindNode(int nodeId) {
  // as_const picks the const overload; without it this would call itself forever. Casting the
  // const away is sound because this object is not const.
  return const_cast<NewRouteNodeEntry*>(std::as_const(*this).FindNode(nodeId));
}

bool NewFloorMapData::AreJoined(int nodeId, int otherNodeId) const {
  // Sorted to match the stored form: asking for 3 and 1 looks up {1, 3}.
  return Contains(Edges, NewRouteEdgeData{std::min(nodeId, otherNodeId), std::max(nodeId, otherNodeId)});
}

std::vector<int> GetNewRouteNeighborNodeIds(const NewFloorMapData& map, int nodeId) {
  std::vector<int> ids;
  for (const NewRouteEdgeData& edge : map.Edges) {
    if (edge.Touches(nodeId)) ids.push_back(edge.FromNodeId == nodeId ? edge.ToNodeId : edge.FromNodeId);
  }
  return ids;
}

void UnlockNewRouteNeighborNodes(NewFloorMapData& map, int nodeId) {
  for (const int id : GetNewRouteNeighborNodeIds(map, nodeId)) map.Nodes[id].IsUnlocked = true;
}

bool IsInitiallyVisibleNewRouteNode(const NewFloorMapData& map, const NewRouteNodeEntry& node) {
  return node.IsStart || node.IsBoss || map.AreJoined(NewFloorMapData::StartNodeId, node.NodeId);
}

}  // namespace lanternfall
