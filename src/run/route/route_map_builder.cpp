/*
 * Builds a whole route map from one table row and a random stream. The grid is laid out in full,
 * some nodes are marked as cleared, the rest get their types, and only then are edges drawn and
 * the first nodes unlocked. Cleared nodes stay in the list so that ids remain valid indexes. Each
 * step reads what the earlier ones left in the map, and all but the first and last draw from the
 * same stream, so the steps cannot trade places.
 */
#include "run/route/route_map_builder.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "run/route/route_edges.h"
#include "run/route/route_nodes.h"

namespace lanternfall {
namespace {

// The id is the list's size before the push, so it equals the index. With 4 rows of 3 columns the
// start is 0, the node at row r and column c is 1 + 3r + c, and the boss is 13.
NewFloorMapData LayOutGrid(const TB_NewFloor& floor) {
  NewFloorMapData map{.MapFloor = floor.MapFloor, .Rows = std::max(floor.Rows, 1), .Cols = std::max(floor.Cols, 1)};
  const auto add = [&](int row, int col, NodeType type) -> NewRouteNodeEntry& {
    map.Nodes.push_back({.NodeId = CountOf(map.Nodes), .Row = row, .Col = col, .NodeType = type});
    return map.Nodes.back();
  };
  add(-1, map.Cols / 2, NodeType::Shop).IsStart = true;  // The start's type means nothing.
  for (int row = 0; row < map.Rows; ++row) {
    for (int col = 0; col < map.Cols; ++col) add(row, col, NodeType::NormalBattle);
  }
  add(map.Rows, map.Cols / 2, NodeType::Boss).IsBoss = true;
  return map;
}

// A table's bounds may be negative or the wrong way round.
int DrawCount(int min, int max, RandomStream& random) {
  // Bounds of -2 and 3 draw from 0 to 3; bounds of 4 and 2 can only give 4.
  const int low = std::max(min, 0);
  return random.RandomInt(low, std::max(low, max));
}

// Its row must keep a node, and the grid must stay in one piece.
bool CanClearNewRouteNode(const NewFloorMapData& map, const NewRouteNodeEntry& candidate) {
  // No edges exist yet, so being in one piece is judged by adjacency, diagonals included.
  std::vector<int> rest = GridNodeIds(map);
  std::erase(rest, candidate.NodeId);
  return std::ranges::any_of(rest, [&](int id) { return map.Nodes[id].Row == candidate.Row; }) &&
         AreAllConnected(rest, [&](int a, int b) { return AreAdjacent(map.Nodes[a], map.Nodes[b]); });
}

void ClearRandomGridNodes(NewFloorMapData& map, const TB_NewFloor& floor, RandomStream& random) {
  // Leaves one node per row: 4 rows of 3 allow 12 - 4 = 8 clearings. A single column allows none,
  // and then nothing is drawn.
  const int limit = map.Rows * map.Cols - map.Rows;
  if (limit < 1) return;
  const int count = std::min(DrawCount(floor.MinClearCount, floor.MaxClearCount, random), limit);
  for (int i = 0; i < count; ++i) {
    // Worked out anew each round, since a clearing can turn a neighbour into the last link or the
    // last node of its row.
    std::vector<int> candidates = GridNodeIds(map);
    std::erase_if(candidates, [&](int id) { return !CanClearNewRouteNode(map, map.Nodes[id]); });
    if (candidates.empty()) return;
    map.Nodes[random.RandomSelect(candidates)].IsCleared = true;
  }
}

// In the order of first mention. Of two entries for one type, the later one's count holds.
OrderedMap<NodeType, int> BuildNewRouteNodeTargetCounts(std::vector<NewNodeInfo> nodeInfos, RandomStream& random,
                                                        const NodeCountModifier& modifyCount) {
  // The smallest priority comes first and ties keep the table's order. This order decides both the
  // draws here and which type picks its nodes first.
  std::ranges::stable_sort(nodeInfos, {}, &NewNodeInfo::Priority);
  OrderedMap<NodeType, int> targets;
  for (const NewNodeInfo& info : nodeInfos) {
    const auto type = static_cast<NodeType>(info.Type);
    const int count = DrawCount(info.MinCount, info.MaxCount, random);
    // The modifier may be empty, and calling an empty std::function throws. Its result is not
    // clamped, but a target of zero or less simply assigns no nodes.
    targets[type] = modifyCount ? modifyCount(type, count) : count;
  }
  return targets;
}

// A run never opens with an elite.
bool CanAssignNodeTypeToPosition(int mapFloor, const NewRouteNodeEntry& node, NodeType type) {
  return !(type == NodeType::SpecialBattle && mapFloor == 1 && node.Row == 0);
}

void AssignNewRouteNodeTypes(NewFloorMapData& map, const OrderedMap<NodeType, int>& targets, RandomStream& random) {
  std::vector<int> remaining = GridNodeIds(map);
  for (const auto& [type, target] : targets) {
    std::vector<int> candidates;
    for (const int id : remaining) {
      if (CanAssignNodeTypeToPosition(map.MapFloor, map.Nodes[id], type)) candidates.push_back(id);
    }
    // Ends early when the type runs out of allowed nodes: a target of 5 with 3 candidates places
    // 3, and the other 2 are dropped.
    for (int count = 0; count < target && !candidates.empty(); ++count) {
      const int id = TakeRandomNode(candidates, random);
      map.Nodes[id].NodeType = type;
      // The draw took the id only from this type's candidates. It must leave the shared list too,
      // or a later type could overwrite it.
      std::erase(remaining, id);
    }
  }
  // These draws decide nothing, but the edges' draws come after them.
  while (!remaining.empty()) map.Nodes[TakeRandomNode(remaining, random)].NodeType = NodeType::NormalBattle;
}

// Needs the finished edges, since the start's neighbours are found through them. The boss is
// unlocked from the outset, so it never counts as unknown.
void InitNewRouteUnlockState(NewFloorMapData& map) {
  NewRouteNodeEntry& start = map.Nodes.front();
  start.IsUnlocked = true;
  start.IsCompleted = true;
  map.Nodes.back().IsUnlocked = true;
  UnlockNewRouteNeighborNodes(map, start.NodeId);
}

}  // namespace

NewFloorMapData BuildNewFloorMap(const TB_NewFloor& floor, RandomStream& random, const NodeCountModifier& modifyCount) {
  NewFloorMapData map = LayOutGrid(floor);
  ClearRandomGridNodes(map, floor, random);
  const auto targets = BuildNewRouteNodeTargetCounts(floor.NodeInfo, random, modifyCount);
  AssignNewRouteNodeTypes(map, targets, random);
  BuildNewRouteEdges(map, random);
  InitNewRouteUnlockState(map);
  // The node count includes the cleared nodes, the start and the boss.
  Log::Info("[LevelManager] NewFloorMap generated. MapFloor={}, Rows={}, Cols={}, Nodes={}, Edges={}", map.MapFloor,
            map.Rows, map.Cols, map.Nodes.size(), map.Edges.size());
  return map;
}

}  // namespace lanternfall
