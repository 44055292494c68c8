#pragma once

#include <vector>

#include "data/node_type.h"

namespace lanternfall {

struct NewRouteNodeEntry {
  int NodeId = 0;
  int Row = 0;  // -1 for the start node, `Rows` for the boss
  int Col = 0;
  lanternfall::NodeType NodeType = lanternfall::NodeType::NormalBattle;
  bool IsStart = false;
  bool IsBoss = false;
  bool IsCleared = false;  // Removed when the map was built: it takes no part in play.
  bool IsUnlocked = false;
  bool IsCompleted = false;
  bool IsInfoRevealed = false;
  bool HasExtraReward = false;

  bool operator==(const NewRouteNodeEntry&) const = default;
};

// Undirected, with the smaller id first.
struct NewRouteEdgeData {
  int FromNodeId = 0;
  int ToNodeId = 0;

  bool Touches(int nodeId) const { return FromNodeId == nodeId || ToNodeId == nodeId; }
  bool operator==(const NewRouteEdgeData&) const = default;
};

// One route map and the player's progress on it.
struct NewFloorMapData {
  static constexpr int StartNodeId = 0;

  int MapFloor = 0;
  int Rows = 1;
  int Cols = 1;
  int CurrentNodeId = StartNodeId;
  std::vector<NewRouteNodeEntry> Nodes;  // By id: the start, the grid row by row, the boss.
  std::vector<NewRouteEdgeData> Edges;

  // Null for an unknown id and for a cleared node.
  const NewRouteNodeEntry* FindNode(int nodeId) const;
  NewRouteNodeEntry* FindNode(int nodeId);
  bool AreJoined(int nodeId, int otherNodeId) const;

  bool operator==(const NewFloorMapData&) const = default;
};

constexpr bool IsBattleNode(NodeType type) {
  return type == NodeType::NormalBattle || type == NodeType::SpecialBattle || type == NodeType::Boss;
}

// These can be entered again and again.
constexpr bool IsNewRouteRepeatableNode(NodeType type) {
  return type == NodeType::Shop || type == NodeType::Upgrade || type == NodeType::Bar;
}

// The player has no way to tell yet what it holds.
constexpr bool IsUnknownNewRouteNode(const NewRouteNodeEntry& node) {
  return !node.IsCleared && !node.IsStart && !node.IsBoss && !node.IsUnlocked && !node.IsInfoRevealed;
}

std::vector<int> GetNewRouteNeighborNodeIds(const NewFloorMapData& map, int nodeId);
void UnlockNewRouteNeighborNodes(NewFloorMapData& map, int nodeId);
// The start, the boss and the start's neighbours.
bool IsInitiallyVisibleNewRouteNode(const NewFloorMapData& map, const NewRouteNodeEntry& node);

}  // namespace lanternfall
