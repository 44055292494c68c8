/*
 * Checks the route map and the random streams behind it. Seeds are folded from the run's seed, a
 * number for the use, the map and further values; the same fold has to give the same draws,
 * because a continued run draws its map and choices again. Other tests build maps from known seeds
 * and check their shape, or move, reveal nodes and mark elites to check light, selection and
 * saving.
 */
#include <set>

#include "data/tables/tb_helper.h"
#include "run/route/route_map_builder.h"
#include "run/route/route_nodes.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

using RouteMapTest = RulesTest;

// Counts the raw draws that pass through, so that a test can pin how much of a stream a map uses.
struct CountingRandom final : RandomStream {
  explicit CountingRandom(int seed) : Source(seed) {}
  int NextRaw() override {
    ++Draws;
    return Source.NextRaw();
  }

  SeededRandom Source;
  int Draws = 0;
};

int CountReachable(const NewFloorMapData& map) {
  std::set<int> reached{0};
  // Edges are followed in both directions from node 0. A pass that reaches nothing new means the
  // search is complete, so as many passes as there are nodes is enough, even for a chain listed in
  // the worst order.
  for (size_t pass = 0; pass < map.Nodes.size(); ++pass) {
    for (const auto& [from, to] : map.Edges) {
      if (reached.contains(from) || reached.contains(to)) reached.insert({from, to});
    }
  }
  return CountOf(reached);
}

// Edges join neighbouring rows, so two cross only by swapping sides between the same two.
bool HasCrossing(const NewFloorMapData& map) {
  for (const NewRouteEdgeData& one : map.Edges) {
    for (const NewRouteEdgeData& other : map.Edges) {
      // Node ids serve as indexes into Nodes here. The strict column comparisons below let two
      // edges share an end, and one orientation is enough, since the loops visit each pair both
      // ways round.
      const auto &a = map.Nodes[one.FromNodeId], &b = map.Nodes[one.ToNodeId];
      const auto &c = map.Nodes[other.FromNodeId], &d = map.Nodes[other.ToNodeId];
      if (a.Row == c.Row && b.Row == d.Row && a.Col < c.Col && b.Col > d.Col) return true;
    }
  }
  return false;
}

TEST(LevelSeedTest, FoldsInOrderAndWraps) {
  // The fold starts at 17 and multiplies by 31 before adding each value: 5, 1, 1 gives 532, 16493,
  // 511284. With 2147483647 the sum 2147484174 passes the int range and wraps to the negative
  // result.
  EXPECT_EQ(BuildSeed({5, 1, 1}), 511284);
  EXPECT_EQ(BuildSeed({2147483647}), -2147483122);
}

// A braced list is evaluated from left to right, so the three draws keep the order of the stream.
std::vector<int> FirstDraws(RandomStream&& random) { return {random.NextRaw(), random.NextRaw(), random.NextRaw()}; }
std::vector<int> DrawsOf(int seed) { return FirstDraws(SeededRandom(seed)); }

// A continued run draws its choices again from these streams, so none may change what it folds or in what order.
TEST_F(RouteMapTest, EachStreamFoldsTheSeedItsUseTheMapAndItsValuesInOrder) {
  constexpr int Seed = 987654321;
  constexpr int Map = 3;
  StartRun();
  LevelManager& level = Level();
  level.SetRunSeed(0);
  const std::vector<int> drawn = FirstDraws(level.CreateInitialRewardRandom());
  ASSERT_NE(level.RunSeed(), 0) << "a record without a seed gets one on its first draw";
  EXPECT_EQ(drawn, DrawsOf(BuildSeed({level.RunSeed(), 6, 1})));

  level.SetRunSeed(Seed);
  level.SetCurrentMapId(Map);
  // No node is active yet, so -1 is folded where the chest's id stands further down.
  EXPECT_EQ(FirstDraws(level.CreateNewRouteActiveNodeRandom(LevelSeedUsage::SpoilsEntry)),
            DrawsOf(BuildSeed({Seed, 4, Map, -1, 1})));
  EXPECT_EQ(FirstDraws(level.CreateNewRouteMapRandom()), DrawsOf(BuildSeed({Seed, 1, Map})));
  EXPECT_EQ(FirstDraws(level.CreateShopRefreshRandom(2)), DrawsOf(BuildSeed({Seed, 2, Map, 2})));
  EXPECT_EQ(FirstDraws(level.CreateShopReplacementRandom(2, 11005, 1)),
            DrawsOf(BuildSeed({Seed, 9, Map, 2, 11005, 1})));
  EXPECT_EQ(FirstDraws(level.CreateShopSlotExpansionRandom(2, ItemType::Consumable, 4, 11040)),
            DrawsOf(BuildSeed({Seed, 18, Map, 2, 3, 4, 11040})));
  EXPECT_EQ(FirstDraws(level.CreateNewRouteInfoRevealRandom(11035)), DrawsOf(BuildSeed({Seed, 11, Map, 11035})));
  EXPECT_EQ(FirstDraws(level.CreateExtraRewardEliteNodeRandom(11039)), DrawsOf(BuildSeed({Seed, 12, Map, 11039})));
  EXPECT_EQ(FirstDraws(level.CreateItemNewRouteInfoRevealRandom(12007)), DrawsOf(BuildSeed({Seed, 19, Map, 12007})));
  EXPECT_EQ(FirstDraws(level.CreateItemCopyConsumableRandom(12008, 2, 77)),
            DrawsOf(BuildSeed({Seed, 20, Map, 12008, 2, 77})));
  EXPECT_EQ(FirstDraws(level.CreateNewRouteEventRandom(LevelSeedUsage::EventOption, 6)),
            DrawsOf(BuildSeed({Seed, 16, Map, 6, 7})));

  const int chest = NodeOfType(NodeType::Chest);
  level.SetActiveNewRouteNode(chest);
  EXPECT_EQ(FirstDraws(level.CreateNewRouteActiveNodeRandom(LevelSeedUsage::ChestEntry)),
            DrawsOf(BuildSeed({Seed, 3, Map, chest, 3})));
  EXPECT_EQ(FirstDraws(level.CreateNewRouteEventRandom(LevelSeedUsage::EventEffect, chest)),
            DrawsOf(BuildSeed({Seed, 17, Map, chest, 7})));
  EXPECT_EQ(FirstDraws(level.CreateDoubleSpoilsAdRandom(-5)), DrawsOf(BuildSeed({Seed, 24, Map, chest, 3, -5})));

  level.StartNewEndlessRun();
  level.SetRunSeed(Seed);
  // The endless streams fold this map number, and the seed is kept in the endless record. A group
  // index of 2 adds a value to the fold, while leaving it out adds none.
  level.SetEndlessMapId(6);
  EXPECT_EQ(level.CurrentEndlessSaveData()->EndlessRunSeed, Seed);
  EXPECT_EQ(FirstDraws(level.CreateEndlessBossRandom()), DrawsOf(BuildSeed({Seed, 23, 6})));
  EXPECT_EQ(FirstDraws(level.CreateEndlessSufferingGroupRandom()), DrawsOf(BuildSeed({Seed, 21, 6})));
  EXPECT_EQ(FirstDraws(level.CreateEndlessSufferingGroupRandom(2)), DrawsOf(BuildSeed({Seed, 21, 6, 2})));
  EXPECT_EQ(FirstDraws(level.CreateEndlessTrialSlotRandom(2, 3)), DrawsOf(BuildSeed({Seed, 22, 6, 2, 3})));
}

// Saved runs are rebuilt from their seeds, so this map must never change.
TEST_F(RouteMapTest, AKnownSeedGivesAKnownMap) {
  const auto entry = [](int type, int min, int max, int priority) {
    return NewNodeInfo{.Type = type, .MinCount = min, .MaxCount = max, .Priority = priority};
  };
  const TB_NewFloor floor{
      1, 3, 3, 1, 2, {entry(4, 0, 0, 0), entry(2, 1, 1, 1), entry(0, 1, 1, 2), entry(7, 1, 2, 2), entry(1, 0, 0, 3)}};
  CountingRandom random(BuildSeed({12345, 1, 1}));
  const NewFloorMapData map = BuildNewFloorMap(floor, random);

  // One letter for each node, picked by the number of its type, with a dash for a cleared place.
  // Node 2 is such a place, and no edge below touches it.
  std::string types;
  for (const NewRouteNodeEntry& node : map.Nodes)
    types += node.IsCleared ? '-' : "SnEcBubv"[static_cast<int>(node.NodeType)];
  EXPECT_EQ(types, "Sn-vnSnEnnB");
  EXPECT_EQ(map.Edges, (std::vector<NewRouteEdgeData>{
                           {0, 3}, {3, 5}, {0, 1}, {5, 9}, {4, 5}, {6, 9}, {4, 7}, {7, 8}, {9, 10}, {1, 5}, {4, 8}}));
  // Pinning the count catches a change that draws more or less and still gives this map.
  EXPECT_EQ(random.Draws, 99);
}

TEST_F(RouteMapTest, EveryShippedMapIsConnectedAndUncrossed) {
  for (const TB_NewFloor& floor : TBHelper::TBNewFloor().DataList()) {
    for (int seed = 1; seed <= 2000; ++seed) {
      SCOPED_TRACE(fmt::format("map {}, seed {}", floor.MapFloor, seed));
      SeededRandom random(BuildSeed({seed, 1, floor.MapFloor}));
      const NewFloorMapData map = BuildNewFloorMap(floor, random);
      // Cleared places belong to no route, so the nodes reached from node 0 must be as many as the
      // uncleared ones.
      ASSERT_EQ(CountReachable(map), std::ranges::count(map.Nodes, false, &NewRouteNodeEntry::IsCleared));
      ASSERT_FALSE(HasCrossing(map));
      // The last node must have a single way in.
      ASSERT_EQ(GetNewRouteNeighborNodeIds(map, map.Nodes.back().NodeId).size(), 1);
      for (const NewRouteNodeEntry& node : map.Nodes) {
        ASSERT_FALSE(floor.MapFloor == 1 && node.Row == 0 && node.NodeType == NodeType::SpecialBattle);
      }
    }
  }
}

TEST_F(RouteMapTest, MovingFollowsEdgesAndPaysLight) {
  StartRun();
  const int next = GetNewRouteNeighborNodeIds(RouteMap(), 0).front();
  EXPECT_TRUE(Level().IsNewRouteNodeSelectable(next));
  EXPECT_FALSE(Level().IsNewRouteNodeSelectable(NodeOfType(NodeType::Boss)));
  EXPECT_FALSE(Level().IsNewRouteNodeSelectable(999));

  const int shop = NodeOfType(NodeType::Shop);
  Level().EnterRepeatableNewRouteNode(shop);
  // The first visit costs 10 of the 100 light, and entering the shop again while standing there
  // costs nothing. After stepping back to node 0, the next visit costs 10 more.
  EXPECT_TRUE(Level().IsNewRouteNodeSelectable(shop));
  Level().EnterRepeatableNewRouteNode(shop);
  EXPECT_EQ(Level().CurrentMapLightValue(), 90);
  Level().MoveToNewRouteNode(0);
  Level().EnterRepeatableNewRouteNode(shop);
  EXPECT_EQ(Level().CurrentMapLightValue(), 80);

  // Having less light than the move costs does not prevent it: 7 goes to 0, not to -3. The player
  // still counts as standing at the shop until the chest is completed.
  Level().SetCurrentMapLight(7);
  EnterNode(NodeType::Chest);
  EXPECT_EQ(Level().CurrentMapLightValue(), 0);
  EXPECT_EQ(RouteMap().CurrentNodeId, shop);
  Level().CompleteActiveNewRouteChest();
  EXPECT_EQ(RouteMap().CurrentNodeId, NodeOfType(NodeType::Chest));
  EXPECT_FALSE(Level().IsNewRouteNodeSelectable(RouteMap().CurrentNodeId));
}

TEST_F(RouteMapTest, ARevealPicksOnlyHiddenNodesAndIsSaved) {
  constexpr int RelicId = 11035;
  constexpr int ItemId = 12007;
  const auto revealed = [] { return NodeIdsWhere(RouteMap(), std::mem_fn(&NewRouteNodeEntry::IsInfoRevealed)); };
  StartRun();
  const auto hidden = NodeIdsWhere(RouteMap(), std::not_fn(std::mem_fn(&NewRouteNodeEntry::IsUnlocked)));
  for (int i = 0; i < 2; ++i) Level().RevealRandomNewRouteNodeInfo(3, RelicId);
  std::vector<int> expected = revealed();
  EXPECT_EQ(expected.size(), 3u) << "asking again reveals the same nodes";

  // Each use of the item must pick a node not revealed before, until none is left and the empty
  // answer ends the loop.
  while (const auto nodeId = Level().TryRevealRandomNewRouteNodeInfoByItem(ItemId)) {
    ASSERT_FALSE(Contains(expected, *nodeId));
    expected.push_back(*nodeId);
  }
  EXPECT_THAT(expected, testing::UnorderedElementsAreArray(hidden));
  Level().PersistSaveData();
  Restart();
  Level().PrepareContinueRun();
  EXPECT_EQ(revealed(), hidden);
}

TEST_F(RouteMapTest, ExtraRewardsMarkOnlyElitesAndTheSameOnesEachTime) {
  constexpr int RelicId = 11039;
  const auto mark = [](int count) {
    Level().MarkExtraRewardEliteNodes(count, RelicId);
    return NodeIdsWhere(RouteMap(), std::mem_fn(&NewRouteNodeEntry::HasExtraReward));
  };
  StartRun(2);
  const auto elites =
      NodeIdsWhere(RouteMap(), [](const NewRouteNodeEntry& node) { return node.NodeType == NodeType::SpecialBattle; });
  ASSERT_GT(elites.size(), 2u);
  const std::vector<int> two = mark(2);
  EXPECT_EQ(two.size(), 2u);
  // Each call replaces the marks of the one before: 99 marks the elites there are, 0 clears them,
  // and asking for 2 again picks the same two.
  EXPECT_EQ(mark(99), elites);
  EXPECT_THAT(mark(0), testing::IsEmpty());
  EXPECT_EQ(mark(2), two);

  for (const int nodeId : elites) {
    Level().SetActiveNewRouteNode(nodeId);
    EXPECT_EQ(Level().IsActiveNewRouteExtraRewardEliteNode(), Contains(two, nodeId));
  }
}

}  // namespace

}  // namespace lanternfall
