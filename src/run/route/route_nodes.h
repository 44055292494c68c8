#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/lists.h"
#include "framework/random/random_stream.h"
#include "run/route/route_map.h"

namespace lanternfall {

// Helpers for the code that picks among a map's nodes, which it holds by id.

// The uncleared nodes that pass the test, in map order.
template <class Test>
std::vector<int> NodeIdsWhere(const NewFloorMapData& map, Test test) {
  std::vector<int> ids;
  for (const NewRouteNodeEntry& node : map.Nodes) {
    if (!node.IsCleared && test(node)) ids.push_back(node.NodeId);
  }
  return ids;
}

inline std::vector<int> GridNodeIds(const NewFloorMapData& map) {
  return NodeIdsWhere(map, [](const NewRouteNodeEntry& node) { return !node.IsStart && !node.IsBoss; });
}

// Side by side or corner to corner.
inline bool AreAdjacent(const NewRouteNodeEntry& a, const NewRouteNodeEntry& b) {
  return std::abs(a.Row - b.Row) <= 1 && std::abs(a.Col - b.Col) <= 1;
}

// Whether a walk from the first of the nodes reaches all the others.
template <class Linked>
bool AreAllConnected(std::vector<int> ids, Linked areLinked) {
  if (ids.empty()) return true;
  std::vector<int> reached{ids.front()};
  ids.erase(ids.begin());
  for (int next = 0; next < CountOf(reached); ++next) {
    const int from = reached[next];
    const auto stepped = std::partition(ids.begin(), ids.end(), [&](int id) { return !areLinked(from, id); });
    reached.insert(reached.end(), stepped, ids.end());
    ids.erase(stepped, ids.end());
  }
  return ids.empty();
}

// One draw. The id leaves the list.
inline int TakeRandomNode(std::vector<int>& ids, RandomStream& random) {
  const int id = random.RandomSelect(ids);
  std::erase(ids, id);
  return id;
}

}  // namespace lanternfall
