/*
 * Makes the bot's choices about where to go and what to spend coins on, from the current state of
 * the run. ChooseNextNode searches the route map outwards from the current node and scores each
 * open place by its kind, its row and its distance. The worth of a place depends on whether the
 * player could use it now, so the bar and upgrade scores rest on the same functions that are
 * offered to callers.
 */
#include "playtest/bot/route_planner.h"

#include <deque>
#include <map>

#include "effects/relics/relic_manager.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

constexpr float WorthOfARow = 1.5f;
constexpr float CostOfAStep = 0.8f;
constexpr int CoinsWorthAShopVisit = 40;

float WorthOf(const NewRouteNodeEntry& node) {
  const LevelManager& level = LevelManager::Instance();
  // A shield makes up for lost health here: 3 of 5 health with 2 shield counts as healthy.
  const bool isHealthy = level.PlayerHp() + level.PlayerShield() >= level.PlayerMaxHp();
  switch (node.NodeType) {
    case NodeType::Chest:
      return 8;
    case NodeType::Event:
      return 4;
    case NodeType::Shop:
      return level.Coins() >= CoinsWorthAShopVisit ? 6 : 0;
    case NodeType::Bar:
      return WantsRest(false) || WantsRest(true) ? 7 : 0;
    case NodeType::Upgrade:
      return ChooseRelicToUpgrade() ? 3 : 0;
    case NodeType::NormalBattle:
      return 1;
    case NodeType::SpecialBattle:
      // A hurt player is put off, yet still goes there if nothing else scores higher.
      return isHealthy ? 1.5f : -3;
    case NodeType::Boss:
      return -1;
  }
  return 0;
}

}  // namespace

std::optional<int> ChooseNextNode() {
  struct Way {
    int FirstStep;
    int Steps;
  };

  const NewFloorMapData& map = *LevelManager::Instance().CurrentNewFloorMap();
  std::map<int, Way> ways{{map.CurrentNodeId, {map.CurrentNodeId, 0}}};
  std::optional<int> choice;
  float bestScore = 0;
  // The search is breadth first, so the first way found to a node is also a shortest one.
  for (std::deque<int> open{map.CurrentNodeId}; !open.empty(); open.pop_front()) {
    const Way here = ways[open.front()];
    for (const int nodeId : GetNewRouteNeighborNodeIds(map, open.front())) {
      // Carries the first step along the whole way, since that is the node to tap, not the distant
      // goal.
      const Way way{here.Steps == 0 ? nodeId : here.FirstStep, here.Steps + 1};
      // A node that already has a way is skipped, which also ends loops in the map.
      if (!ways.emplace(nodeId, way).second) continue;

      const NewRouteNodeEntry& node = *map.FindNode(nodeId);
      // Only completed nodes and the start can be walked through. Any other node is a goal, and
      // nothing beyond it is looked at.
      if (node.IsCompleted || node.IsStart) {
        open.push_back(nodeId);
        continue;
      }
      // The walk's cost favours the same goal more with every step, so the bot never dithers.
      const float score =
          WorthOf(node) + WorthOfARow * static_cast<float>(node.Row) - CostOfAStep * static_cast<float>(way.Steps);
      // A chest on row 3, two steps off, scores 8 + 4.5 - 1.6 = 10.9 and beats a normal battle on
      // row 4 next door with 1 + 6 - 0.8 = 6.2. On a tie the one found first stays.
      if (!choice || score > bestScore) std::tie(choice, bestScore) = std::pair(way.FirstStep, score);
    }
  }
  return choice;
}

bool WantsRest(bool isGoodRest) {
  const LevelManager& level = LevelManager::Instance();
  // A good rest must have at least 2 lost health to restore, a plain one at least 1.
  return (isGoodRest ? level.CanUseBarGoodRest() : level.CanUseBarRest()) &&
         level.PlayerMaxHp() - level.PlayerHp() >= (isGoodRest ? 2 : 1) &&
         level.GetCurrentBarRestCost(isGoodRest) <= level.Coins();
}

std::optional<int> ChooseShopGood() {
  constexpr int CoinsToSpare = 25;
  LevelManager& level = LevelManager::Instance();
  const auto dearest = [&](const std::vector<SpoilEntry>& goods, int budget) {
    std::optional<int> choice;
    for (const SpoilEntry& good : goods) {
      const int price = level.GetCurrentShopPrice(good.ItemId);
      if (price <= budget && (!choice || price > level.GetCurrentShopPrice(*choice))) choice = good.ItemId;
    }
    return choice;
  };
  const std::optional<int> relic = dearest(level.CurrentShopRelics(), level.Coins());
  // With 60 coins a consumable may cost up to 35, while a relic may take all 60.
  return relic ? relic : dearest(level.CurrentShopItems(), level.Coins() - CoinsToSpare);
}

std::optional<int> ChooseRelicToUpgrade() {
  RelicManager& relics = RelicManager::Instance();
  // One price holds for every relic, so it is checked once before looking for a relic that can
  // take the upgrade.
  if (relics.CurrentRelicUpgradeCost() > LevelManager::Instance().Coins()) return std::nullopt;
  for (const auto& [relicId, relic] : relics.ActiveRelics()) {
    if (relic->CanApplyUpgrade()) return relicId;
  }
  return std::nullopt;
}

}  // namespace lanternfall
