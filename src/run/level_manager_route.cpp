/*
 * Builds the route map, moves the player over it and keeps its progress in the save. The layout
 * itself is not stored: it is built again from its random stream, and the saved node ids are laid
 * over it. Entering a node makes it active and pays the light; completing it moves the player
 * there and opens its neighbours. Route changes are written to the record in memory, and reach
 * storage only where PersistSaveData is called.
 */
#include <functional>

#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"
#include "run/route/route_map_builder.h"
#include "run/route/route_nodes.h"

namespace lanternfall {
namespace {

// Stops early when the candidates run out, so fewer than count nodes may be marked. Node ids serve
// directly as positions in Nodes.
void MarkRandomNodes(NewFloorMapData& map, bool NewRouteNodeEntry::*mark, std::vector<int> candidates, int count,
                     SeededRandom random) {
  for (int i = 0; i < count && !candidates.empty(); ++i) map.Nodes[TakeRandomNode(candidates, random)].*mark = true;
}

// Changes nothing on a sound save. After a damaged one it leaves a way from where the player stands to the boss.
void ReopenRoute(NewFloorMapData& map) {
  map.Nodes.front().IsCompleted = true;
  for (NewRouteNodeEntry& node : map.Nodes) {
    // Only completed nodes and the one the player stands on open their neighbours. Other nodes
    // keep the state they were saved with.
    if (!node.IsCompleted && node.NodeId != map.CurrentNodeId) continue;
    node.IsUnlocked = true;
    UnlockNewRouteNeighborNodes(map, node.NodeId);
  }
}

// These screens are left by completing their node, so without it they have no way out.
bool CanResumeAt(const LevelManager& level, ContinueRunTarget target) {
  switch (target) {
    case ContinueRunTarget::Battle:
      return level.HasActiveNewRouteBattle();
    case ContinueRunTarget::Chest:
      return level.HasActiveNewRouteNode(NodeType::Chest);
    case ContinueRunTarget::Event:
      return level.HasActiveNewRouteNode(NodeType::Event);
    // The remaining targets, the route map among them, need no active node.
    default:
      return true;
  }
}

}  // namespace

// Building and loading

NewFloorMapData LevelManager::BuildCurrentFloorMap() {
  const int mapFloor = CurrentRouteMapFloor();
  SeededRandom random = CreateNewRouteMapRandom();
  return BuildNewFloorMap(TBHelper::TBNewFloor().Get(mapFloor), random, [mapFloor](NodeType type, int drawn) {
    // The drawn count goes through the difficulty first, and for SpecialBattle nodes the result
    // then goes through the endless suffering.
    const int count = DifficultyManager::Instance().TriggerModifyNewRouteNodeCount(type, drawn, mapFloor);
    return type == NodeType::SpecialBattle ? EndlessSufferingManager::Instance().ModifyEliteNodeCount(count) : count;
  });
}

// Writes the fresh map's progress over the saved one, the reverse of LoadNewFloorMap. The relics
// come last, as they may mark nodes and need the map in place.
const NewFloorMapData& LevelManager::GenerateNewFloorMap() {
  _currentNewFloorMap = BuildCurrentFloorMap();
  SyncNewRouteProgressToSaveData();
  PrepareCurrentMapShopState();
  RelicManager::Instance().TriggerNewRouteMapPrepared();
  return *_currentNewFloorMap;
}

// Does not trigger the relics. ResumeSavedRoute does so once they are synced.
void LevelManager::LoadNewFloorMap() {
  _currentNewFloorMap = BuildCurrentFloorMap();
  ApplyNewRouteProgressFromSaveData();
  PrepareCurrentMapShopState();
}

// Drops the map as well as its saved progress, so methods that read it through value() throw until
// a map is generated or loaded again.
void LevelManager::ClearNewRouteProgressData() {
  _currentNewFloorMap.reset();
  SaveData& record = CurrentRunSaveData();
  record.NewRouteCurrentNodeId = NewFloorMapData::StartNodeId;
  record.NewRouteUnlockedNodeIds.clear();
  record.NewRouteCompletedNodeIds.clear();
  record.NewRouteInfoRevealedNodeIds.clear();
  ClearActiveNewRouteNode();
}

// Rebuilds the three id lists from the node flags, so the map is the source and the record its
// copy.
void LevelManager::SyncNewRouteProgressToSaveData() {
  const NewFloorMapData& map = _currentNewFloorMap.value();
  SaveData& record = CurrentRunSaveData();
  record.NewRouteCurrentNodeId = map.CurrentNodeId;
  record.NewRouteUnlockedNodeIds = NodeIdsWhere(map, std::mem_fn(&NewRouteNodeEntry::IsUnlocked));
  record.NewRouteCompletedNodeIds = NodeIdsWhere(map, std::mem_fn(&NewRouteNodeEntry::IsCompleted));
  record.NewRouteInfoRevealedNodeIds = NodeIdsWhere(map, std::mem_fn(&NewRouteNodeEntry::IsInfoRevealed));
}

void LevelManager::ApplyNewRouteProgressFromSaveData() {
  NewFloorMapData& map = _currentNewFloorMap.value();
  const SaveData& record = CurrentRunSaveData();
  const bool hasProgress = !record.NewRouteUnlockedNodeIds.empty() || !record.NewRouteCompletedNodeIds.empty() ||
                           !record.NewRouteInfoRevealedNodeIds.empty();
  // With all three lists empty nothing was saved for this map, and the flags it was built with
  // stand. Applying empty lists would lock every node instead.
  if (hasProgress) {
    for (NewRouteNodeEntry& node : map.Nodes) {
      node.IsUnlocked = Contains(record.NewRouteUnlockedNodeIds, node.NodeId);
      node.IsCompleted = Contains(record.NewRouteCompletedNodeIds, node.NodeId);
      node.IsInfoRevealed = Contains(record.NewRouteInfoRevealedNodeIds, node.NodeId);
    }
    // An id that the map lacks is ignored, which leaves the player on the node the built map
    // starts with.
    if (map.FindNode(record.NewRouteCurrentNodeId)) map.CurrentNodeId = record.NewRouteCurrentNodeId;
    // Only an endless run stays on a map whose boss is beaten.
    if (!IsEndlessMode()) map.Nodes.back().IsCompleted = false;
    ReopenRoute(map);
  }
  // Stores the state after the corrections above, so record and map agree again.
  SyncNewRouteProgressToSaveData();
}

// Moving

bool LevelManager::IsNewRouteNodeSelectable(int nodeId) const {
  const NewFloorMapData* map = CurrentNewFloorMap();
  const NewRouteNodeEntry* node = map ? map->FindNode(nodeId) : nullptr;
  if (!node || !node->IsUnlocked) return false;
  if (nodeId == map->CurrentNodeId) return IsNewRouteRepeatableNode(node->NodeType);
  return map->AreJoined(map->CurrentNodeId, nodeId);
}

// For nodes already completed: a move costs the completed-route light, and staying put costs
// nothing.
void LevelManager::MoveToNewRouteNode(int nodeId) {
  NewFloorMapData& map = _currentNewFloorMap.value();
  if (nodeId != map.CurrentNodeId) ConsumeCompletedRouteMoveLight();
  map.CurrentNodeId = nodeId;
  SyncNewRouteProgressToSaveData();
  PersistSaveData();
}

// A first visit pays the full move cost and completes the node at once, without making it active.
// Later visits are plain moves.
void LevelManager::EnterRepeatableNewRouteNode(int nodeId) {
  const NewFloorMapData& map = _currentNewFloorMap.value();
  if (map.Nodes.at(nodeId).IsCompleted) return MoveToNewRouteNode(nodeId);
  // Checked before completing, because CompleteNewRouteNode makes this the current node and the
  // cost would then never be paid.
  if (nodeId != map.CurrentNodeId) ConsumeRouteMoveLight();
  CompleteNewRouteNode(nodeId);
  PersistSaveData();
}

// Does nothing without a map or for an unknown id. It updates the record but does not persist it,
// which is left to the caller.
void LevelManager::CompleteNewRouteNode(int nodeId) {
  NewRouteNodeEntry* node = _currentNewFloorMap ? _currentNewFloorMap->FindNode(nodeId) : nullptr;
  if (!node) return;
  node->IsUnlocked = true;
  node->IsCompleted = true;
  _currentNewFloorMap->CurrentNodeId = nodeId;
  UnlockNewRouteNeighborNodes(*_currentNewFloorMap, nodeId);
  SyncNewRouteProgressToSaveData();
}

// The active node. The player stands on it only once it is completed.

void LevelManager::SetActiveNewRouteNode(int nodeId) {
  const NewFloorMapData& map = _currentNewFloorMap.value();
  const NodeType nodeType = map.Nodes.at(nodeId).NodeType;
  SaveData& record = CurrentRunSaveData();
  // Taken before the move is paid, so it holds the light the player arrived with: at 10 light and
  // a cost of 2, 10 is kept here while the current light becomes 8.
  record.ActiveNewRouteBattleLightValue = CurrentMapLightValue();
  if (nodeId != map.CurrentNodeId) ConsumeRouteMoveLight();
  SetActiveNewRouteNodeRuntime(nodeId, nodeType);
  record.ActiveNewRouteNodeId = nodeId;
  record.ActiveNewRouteNodeType = static_cast<int>(nodeType);
  PersistSaveData();
}

void LevelManager::SetActiveNewRouteNodeRuntime(int nodeId, NodeType nodeType) {
  _activeNewRouteNodeId = nodeId;
  _activeNewRouteNodeType = nodeType;
  // The event belongs to the former node, so it is dropped whenever the active node changes.
  _activeNewRouteEventId = NoEvent;
}

// The node type comes from the rebuilt map, not from the saved type, which only has to be 0 or
// above for the node to count as saved.
void LevelManager::RestoreActiveNewRouteNodeFromSaveData() {
  const SaveData& record = CurrentRunSaveData();
  const bool hasSavedNode = record.ActiveNewRouteNodeId >= 0 && record.ActiveNewRouteNodeType >= 0;
  const NewRouteNodeEntry* node =
      hasSavedNode ? _currentNewFloorMap.value().FindNode(record.ActiveNewRouteNodeId) : nullptr;

  ClearActiveNewRouteNodeRuntime();
  if (node) SetActiveNewRouteNodeRuntime(node->NodeId, node->NodeType);
  // Runs after the runtime node is set, because CanResumeAt asks for it. A target of Chest with a
  // battle node active, for example, sends the player back to the route map with no active node.
  if ((hasSavedNode && !node) || !CanResumeAt(*this, CurrentContinueRunTarget())) {
    ClearActiveNewRouteNode();
    SetContinueRunTarget(ContinueRunTarget::RouteMap);
  }
}

void LevelManager::CompleteActiveNewRouteNode() {
  // Completing comes first, since clearing wipes the id it needs.
  CompleteNewRouteNode(_activeNewRouteNodeId);
  ClearActiveNewRouteNode();
  SetContinueRunTarget(ContinueRunTarget::RouteMap);
}

void LevelManager::ClearActiveNewRouteNode() {
  ClearActiveNewRouteNodeRuntime();
  SaveData& record = CurrentRunSaveData();
  record.ActiveNewRouteNodeId = NoNode;
  record.ActiveNewRouteNodeType = -1;
  record.ActiveNewRouteBattleLightValue = -1;
}

// The type is only a filler here; the queries test the id against NoNode before they look at it.
void LevelManager::ClearActiveNewRouteNodeRuntime() { SetActiveNewRouteNodeRuntime(NoNode, NodeType::NormalBattle); }

bool LevelManager::HasActiveNewRouteNode(NodeType nodeType) const {
  return _activeNewRouteNodeId != NoNode && _activeNewRouteNodeType == nodeType;
}

bool LevelManager::HasActiveNewRouteBattle() const {
  return _activeNewRouteNodeId != NoNode && IsBattleNode(_activeNewRouteNodeType);
}

// Marks that relics and items put on the map

bool LevelManager::IsActiveNewRouteExtraRewardEliteNode() const {
  return HasActiveNewRouteNode(NodeType::SpecialBattle) &&
         _currentNewFloorMap.value().Nodes.at(_activeNewRouteNodeId).HasExtraReward;
}

// Not saved: the relic marks again whenever the map is prepared, and its stream picks the same nodes.
void LevelManager::MarkExtraRewardEliteNodes(int markCount, int relicId) {
  if (!_currentNewFloorMap) return;
  NewFloorMapData& map = *_currentNewFloorMap;
  // Old marks are removed first, so that preparing the map again, or a smaller count, leaves no
  // extra ones behind.
  for (NewRouteNodeEntry& node : map.Nodes) node.HasExtraReward = false;
  const auto isElite = [](const NewRouteNodeEntry& node) { return node.NodeType == NodeType::SpecialBattle; };
  MarkRandomNodes(map, &NewRouteNodeEntry::HasExtraReward, NodeIdsWhere(map, isElite), markCount,
                  CreateExtraRewardEliteNodeRandom(relicId));
}

// Nodes that are revealed already stay candidates, so that asking again reveals nothing more.
void LevelManager::RevealRandomNewRouteNodeInfo(int count, int relicId) {
  if (!_currentNewFloorMap) return;
  NewFloorMapData& map = *_currentNewFloorMap;
  // Judged by what is visible from the start, not by what is revealed now, which keeps the
  // candidate list the same from call to call.
  const auto startsHidden = [&](const NewRouteNodeEntry& node) { return !IsInitiallyVisibleNewRouteNode(map, node); };
  MarkRandomNodes(map, &NewRouteNodeEntry::IsInfoRevealed, NodeIdsWhere(map, startsHidden), count,
                  CreateNewRouteInfoRevealRandom(relicId));
  SyncNewRouteProgressToSaveData();
}

// Unlike the relic version it picks among nodes still unknown, so a further use finds another
// node. An empty result means there was no map or nothing left to reveal, and nothing was changed.
std::optional<int> LevelManager::TryRevealRandomNewRouteNodeInfoByItem(int itemId) {
  if (!_currentNewFloorMap) return std::nullopt;
  const std::vector<int> hidden = NodeIdsWhere(*_currentNewFloorMap, IsUnknownNewRouteNode);
  if (hidden.empty()) return std::nullopt;
  const int nodeId = CreateItemNewRouteInfoRevealRandom(itemId).RandomSelect(hidden);
  _currentNewFloorMap->Nodes[nodeId].IsInfoRevealed = true;
  SyncNewRouteProgressToSaveData();
  return nodeId;
}

}  // namespace lanternfall
