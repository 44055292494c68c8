#pragma once

#include <map>
#include <vector>

#include "screens/route/route_layout.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class Line;
class NewRouteNode;

struct UINewSelectRouteData : UIData {};

// The route map on which the player walks from node to node. It keeps nothing between shows.
class UINewSelectRoute final : public UIComponent<UINewSelectRouteData, PanelLayer> {
 public:
  void BuildNewRouteDisplay();
  // Walks the marker to a node without entering it.
  void MoveToNode(int nodeId);

  void Describe(Properties& properties) override;

 private:
  void OnShow() override;
  void OnHide() override { ClearNewRouteDisplay(); }
  void OnDied() override { ClearNewRouteDisplay(); }

  void SpawnNodes(const NewFloorMapData& map);
  void SpawnLines(const NewFloorMapData& map);
  void ClearNewRouteDisplay();
  void RefreshSpawnedNodeStates(int fromNodeId, int toNodeId);

  Handle<Node> _routes;
  Handle<Node> _lines;
  RouteLayout _layout;
  std::map<int, Handle<NewRouteNode>> _nodeById;
  std::vector<Handle<Line>> _spawnedLines;
};

}  // namespace lanternfall
