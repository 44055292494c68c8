/*
 * Opens and closes the game around each test, and plays the steps of a run through the level
 * manager. The managers come up before the world and go down after it. Restart is one close and
 * one open.
 */
#include "support/rules_test.h"

#include <algorithm>
#include <stdexcept>

#include "app/components.h"
#include "app/managers.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"

namespace lanternfall {

void RulesTest::SetUp() {
  RegisterGameComponents();
  OpenGame();
}

void RulesTest::TearDown() {
  _subscriber.reset();  // Shutting down raises events, and the test's locals are gone.
  CloseGame();
}

void RulesTest::OpenGame() {
  _managers.emplace(GameManagers(), BootstrapSettings{.ShowDebugLogs = false});
  _world = Templates::Instantiate("Scenes/World", Scene::World());
  RunFrames();
}

void RulesTest::CloseGame() {
  if (_world) _world->Destroy();
  // The world gets its last frame while the managers still exist.
  RunFrames();
  _managers.reset();
}

void RulesTest::Restart() {
  CloseGame();
  OpenGame();
}

void RulesTest::StartRun(int difficultyLevel) {
  // Bound by reference, so the save data itself changes. It is only ever raised: with level 3
  // unlocked, a run at level 1 leaves it at 3.
  int& unlocked = SaveManager::Instance().GameSaveData()->UnlockedDifficultyLevel;
  unlocked = std::max(unlocked, difficultyLevel);
  Level().StartNewRun(difficultyLevel);
  Level().ExitInitialRewardSelection();
}

int RulesTest::NodeOfType(NodeType type) {
  const NewRouteNodeEntry* found = FindIf(RouteMap().Nodes, [type](const NewRouteNodeEntry& node) {
    // Skips the start and cleared nodes, so the same call can give another node once the first is
    // cleared.
    return node.NodeType == type && !node.IsStart && !node.IsCleared;
  });
  if (!found) throw std::logic_error("The map has no node of that type");
  return found->NodeId;
}

void RulesTest::EnterNode(NodeType type) { Level().SetActiveNewRouteNode(NodeOfType(type)); }

void RulesTest::EnterBattle(NodeType type) {
  Level().SetContinueRunTarget(ContinueRunTarget::Battle);
  EnterNode(type);
  Level().StartNewRouteBattle();
}

void RulesTest::WinBattle() {
  GameController& board = *Level().GameController();
  for (Grid* grid : Level().MapCreator()->Grids()) {
    if (grid->Data().IsMine) continue;
    Level().TrySetFlag(*grid, false);
    board.HandleReveal(*grid, false);
  }
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_TRUE(board.IsWon());
}

void RulesTest::LeaveSpoils() {
  Level().CleanupBattleSceneForRewards();
  Level().DiscardSpoils();
  Level().FlushPendingLightChangedBroadcast();
  Level().PersistSaveData();
}

void RulesTest::SetCoins(int count) { Record().PlayerItems[TBHelper::GetCoinItemId()] = count; }

}  // namespace lanternfall
