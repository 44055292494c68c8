/*
 * Builds the route map out of pooled nodes and lines and keeps it in step as the player walks.
 * Each show clears the old display, then spawns nodes from the floor map and lines between them;
 * hiding gives everything back. MoveToNode changes the level first and then pushes fresh state
 * into the nodes already standing, without a rebuild.
 */
#include "screens/route/ui_new_select_route.h"

#include <utility>

#include "framework/pools/pool_manager.h"
#include "screens/common/node_screen.h"
#include "screens/route/line.h"
#include "screens/route/new_route_node.h"

namespace lanternfall {
namespace {

NewRouteNodeData DescribeRouteNode(const NewRouteNodeEntry& entry, const NewFloorMapData& map) {
  return {.Entry = entry,
          .IsSelectable = LevelManager::Instance().IsNewRouteNodeSelectable(entry.NodeId),
          .IsCurrent = entry.NodeId == map.CurrentNodeId};
}

}  // namespace

void UINewSelectRoute::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("routes", _routes);
  properties.Field("lines", _lines);
  properties.Value("floorSpacing", _layout.FloorSpacing);
  properties.Value("bossFloorSpacing", _layout.BossFloorSpacing);
  properties.Value("nodeHSpacing", _layout.NodeHSpacing);
  properties.Value("jitterRange", _layout.JitterRange);
}

void UINewSelectRoute::OnShow() {
  BuildNewRouteDisplay();
  PlayRouteMusic();
}

void UINewSelectRoute::BuildNewRouteDisplay() {
  ClearNewRouteDisplay();
  LevelManager& level = LevelManager::Instance();
  // A map is generated only when the level has none, so coming back from a node shows the same
  // one.
  const NewFloorMapData& map = level.CurrentNewFloorMap() ? *level.CurrentNewFloorMap() : level.GenerateNewFloorMap();
  // The nodes stand on the area's lower edge, so this centres a map of any length.
  _routes->SetSize({_routes->Size().x, _layout.Height(map)});
  // Nodes come first, because SpawnLines looks up its end points in _nodeById.
  SpawnNodes(map);
  SpawnLines(map);
}

void UINewSelectRoute::SpawnNodes(const NewFloorMapData& map) {
  for (const NewRouteNodeEntry& entry : map.Nodes) {
    // A cleared node never enters _nodeById, so SpawnLines drops the edges that touch it.
    if (entry.IsCleared) continue;
    auto& node = PoolManager::Instance().GetUIObj<NewRouteNode>(
        entry.IsBoss ? NewRouteNode::BossPath : NewRouteNode::Path, _routes, DescribeRouteNode(entry, map));
    node.GetNode().SetPosition(_layout.GetNodeLocalPosition(entry, map));
    _nodeById[entry.NodeId] = node;
  }
}

void UINewSelectRoute::SpawnLines(const NewFloorMapData& map) {
  // Global points, because nodes and lines hang under different parents. The lookup throws on an
  // unknown id, so both ends are checked before it is used.
  const auto placeOf = [this](int nodeId) { return _nodeById.at(nodeId)->GetNode().GlobalPosition(); };
  for (const NewRouteEdgeData& edge : map.Edges) {
    if (!_nodeById.contains(edge.FromNodeId) || !_nodeById.contains(edge.ToNodeId)) continue;
    auto& line = PoolManager::Instance().GetUIObj<Line>(Line::Path, _lines);
    line.SetPoints(placeOf(edge.FromNodeId), placeOf(edge.ToNodeId));
    _spawnedLines.emplace_back(line);
  }
}

void UINewSelectRoute::ClearNewRouteDisplay() {
  // The map is emptied before the nodes are recycled, so no recycled node can be found through it.
  for (auto& [nodeId, node] : std::exchange(_nodeById, {})) RecycleAndForget(node);
  RecycleAll(_spawnedLines);
}

void UINewSelectRoute::MoveToNode(int nodeId) {
  LevelManager& level = LevelManager::Instance();
  // Read before the move, which changes the current node; the old id is needed to take the marker
  // away. A floor map must already exist here.
  const int fromNodeId = level.CurrentNewFloorMap()->CurrentNodeId;
  if (nodeId == fromNodeId) return;
  level.MoveToNewRouteNode(nodeId);
  MusicManager::Instance().PlayOnceShotSound("移动");
  RefreshSpawnedNodeStates(fromNodeId, nodeId);
}

void UINewSelectRoute::RefreshSpawnedNodeStates(int fromNodeId, int toNodeId) {
  const NewFloorMapData& map = *LevelManager::Instance().CurrentNewFloorMap();
  for (const auto& [nodeId, node] : _nodeById) {
    // All nodes get new state, since a move can change which of them are selectable. Only the node
    // left and the node reached animate the marker: it shrinks on one and pops up on the other.
    // The current map must still hold each displayed id, as the result of FindNode is used
    // directly.
    node->RefreshRouteState(DescribeRouteNode(*map.FindNode(nodeId), map), nodeId == fromNodeId || nodeId == toNodeId);
  }
}

}  // namespace lanternfall
