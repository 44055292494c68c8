/*
 * Checks where the route map puts its nodes and what a tap on one does. The layout test works on a
 * handmade map and needs no game; the others start a run, change the level directly and call
 * ReopenRunScreen before they tap, so that the panel shows the new state. Light is the measure of
 * a move: a refused tap costs nothing, a step back 5 and a step onto a fresh node 10.
 */
#include <map>

#include "engine/core/lists.h"
#include "play/node_screen_test.h"
#include "screens/route/new_route_node.h"
#include "screens/route/route_layout.h"

namespace lanternfall {
namespace {

class RouteScreenTest : public NodeScreenTest {
 protected:
  void SetUp() override { OpenRun(_driver); }

  // Needs a run with a map. It is read anew at each call, so it follows the level when a test
  // starts another run.
  static const NewFloorMapData& Map() { return *Level().CurrentNewFloorMap(); }

  static std::vector<NewRouteNode*> Widgets() {
    return ViewDeck::CurrentPanel()->GetNode().GetComponentsInChildren<NewRouteNode>();
  }

  // The node must have a widget on the current panel, because the search result is dereferenced
  // unchecked.
  static NewRouteNode& WidgetOf(int nodeId) {
    const std::vector<NewRouteNode*> widgets = Widgets();
    return **std::ranges::find(widgets, nodeId, &NewRouteNode::NodeId);
  }

  static Node& MarkerOf(int nodeId) { return *WidgetOf(nodeId).GetNode().FindDescendant("arriveSign"); }

  void TapNode(int nodeId) {
    _driver.Tap(PixelOf(WidgetOf(nodeId)));
    Settle();
  }
};

TEST(RouteLayoutTest, CentresShortRowsAndKeepsTheColumnsOfLongOnes) {
  NewFloorMapData map{.Rows = 3, .Cols = 5};
  map.Nodes = {{.Row = -1, .IsStart = true}, {.Row = 0, .Col = 4}, {.Row = 0, .Col = 0, .IsCleared = true},
               {.Row = 1, .Col = 3},         {.Row = 1, .Col = 4}, {.Row = 2, .Col = 0},
               {.Row = 2, .Col = 1},         {.Row = 2, .Col = 4}, {.Row = 3, .IsBoss = true}};
  // Row 0 counts one node, as its other one is cleared, and so sits at x 0. The two nodes of row 1
  // are centred 218 apart, at -109 and 109, whatever their columns. Row 2 has three and keeps its
  // columns: (0 - 2) * 218 = -436 and (4 - 2) * 218 = 436. Rows rise by 230, but the boss stands
  // at 1040 instead of 920.
  const std::map<int, Vector2> places = {{0, {0, 0}},      {1, {0, 230}},   {3, {-109, 460}}, {4, {109, 460}},
                                         {5, {-436, 690}}, {7, {436, 690}}, {8, {0, 1040}}};
  for (const auto& [index, place] : places) {
    // Jitter is switched off so that the places can be compared exactly.
    EXPECT_EQ(RouteLayout{.JitterRange = 0}.GetNodeLocalPosition(map.Nodes[index], map), place) << index;
  }
  // Fixed results for fixed arguments: a change to the hash would shift the nodes and shows up
  // here.
  EXPECT_NEAR(RouteLayout().GetStableJitter(1, 53), 3.805f, 0.001f);
  EXPECT_NEAR(RouteLayout().GetStableJitter(30, 17), 7.360f, 0.001f) << "whose hash wraps round to a negative";
}

TEST_F(RouteScreenTest, EveryKindOfNodeOpensItsScreenForItsLightAndIsThereOnContinuing) {
  const std::map<NodeType, std::string> screens = {{NodeType::Shop, "UIShop"},   {NodeType::Bar, "UIBar"},
                                                   {NodeType::Chest, "UIChest"}, {NodeType::Upgrade, "UIRelicUpgrade"},
                                                   {NodeType::Event, "UIEvent"}, {NodeType::NormalBattle, "UIGame"}};
  for (const auto& [type, screen] : screens) {
    SCOPED_TRACE(screen);
    Level().StartNewRun();
    Level().ExitInitialRewardSelection();
    // The fresh map must hold an uncleared node of this kind, since the result is dereferenced at
    // once.
    const int nodeId = FindIf(Map().Nodes, [type = type](const NewRouteNodeEntry& node) {
                         return node.NodeType == type && !node.IsCleared && !node.IsStart;
                       })->NodeId;
    // Completing a neighbour moves the player next to the wanted node, which puts it within one
    // step.
    Level().CompleteNewRouteNode(GetNewRouteNeighborNodeIds(Map(), nodeId).front());
    ReopenRunScreen(_driver);

    TapNode(nodeId);
    ASSERT_EQ(CurrentPanelName(), screen);
    LeaveAndContinue();
    EXPECT_EQ(CurrentPanelName(), screen);
    // 100 less 10 for the step. Continuing into the open node must neither charge again nor give
    // the light back.
    EXPECT_EQ(Level().CurrentMapLightValue(), 90);
  }
}

TEST_F(RouteScreenTest, WalksBackOverFinishedNodesAndRefusesFarOnes) {
  const int next = GetNewRouteNeighborNodeIds(Map(), 0).front();
  Level().CompleteNewRouteNode(next);
  ReopenRunScreen(_driver);

  // The last node is out of reach from here, so both the light and the position must stay as they
  // were.
  TapNode(Map().Nodes.back().NodeId);
  EXPECT_EQ(Level().CurrentMapLightValue(), 100);
  EXPECT_EQ(Map().CurrentNodeId, next);

  // The start is already finished, so stepping back onto it opens no screen and only moves the
  // marker.
  TapNode(0);
  _driver.Wait(0.3f);
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  EXPECT_EQ(Level().CurrentMapLightValue(), 95);
  EXPECT_TRUE(MarkerOf(0).IsActiveSelf());
  EXPECT_FALSE(MarkerOf(next).IsActiveSelf());
}

TEST_F(RouteScreenTest, TheMarkerKeepsItsPlaceHoweverOftenItsNodeIsReused) {
  // The height is taken from a node the player is not standing on, as the reference for a marker
  // at rest.
  const float rest = MarkerOf(Widgets()[1]->NodeId()).Position().y;
  // Reopening after short waits can catch the marker in mid-movement. If a reused node took that
  // height as its new base, the error would grow with the visits.
  for (int visit = 0; visit < 5; ++visit) {
    _driver.Wait(0.3f);
    ReopenRunScreen(_driver);
  }
  _driver.Wait(1.3f);
  EXPECT_NEAR(MarkerOf(0).Position().y, rest, 0.1f);
}

TEST_F(RouteScreenTest, ARevealedNodeShowsItsKindAtOnce) {
  const auto iconOf = [](int nodeId) {
    return WidgetOf(nodeId).GetNode().FindDescendant("img")->GetComponent<Image>()->GetSprite();
  };
  // Sprites are compared by pointer, before and after the item is used, without reopening the
  // panel in between.
  std::map<int, const Sprite*> before;
  for (const NewRouteNode* widget : Widgets()) before[widget->NodeId()] = iconOf(widget->NodeId());

  Level().AddItem(12007);
  _driver.Wait(0.5f);
  Press({}, "ItemOperateCom");
  _driver.Wait(1);
  for (const auto& [nodeId, icon] : before)
    EXPECT_EQ(iconOf(nodeId) != icon, Map().FindNode(nodeId)->IsInfoRevealed) << nodeId;
  // Without this the loop above would also pass when nothing was revealed and no icon changed.
  EXPECT_TRUE(std::ranges::any_of(Map().Nodes, &NewRouteNodeEntry::IsInfoRevealed));
}

}  // namespace
}  // namespace lanternfall
