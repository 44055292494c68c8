#include "playtest/staging.h"

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "run/level_manager.h"
#include "screens/common/resume_run.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

void StartRunWithoutReward() {
  LevelManager::Instance().StartNewRun();
  LevelManager::Instance().ExitInitialRewardSelection();
}

const NewRouteNodeEntry* FindNodeOfType(NodeType type) {
  return FindIf(LevelManager::Instance().CurrentNewFloorMap()->Nodes, [type](const NewRouteNodeEntry& node) {
    return node.NodeType == type && !node.IsCleared && !node.IsStart;
  });
}

ContinueRunTarget ScreenOf(NodeType type) {
  switch (type) {
    case NodeType::Shop:
      return ContinueRunTarget::Shop;
    case NodeType::Upgrade:
      return ContinueRunTarget::Upgrade;
    case NodeType::Bar:
      return ContinueRunTarget::Bar;
    case NodeType::Chest:
      return ContinueRunTarget::Chest;
    case NodeType::Event:
      return ContinueRunTarget::Event;
    default:
      return ContinueRunTarget::Battle;
  }
}

}  // namespace

void OpenMainMenu(Driver& driver) {
  driver.Settle();
  if (driver.Press("@TaptapLogin")) driver.Wait(0.1f);
  driver.Settle();
}

void OpenRun(Driver& driver) {
  OpenMainMenu(driver);
  SaveManager::Instance().GameSaveData()->IsFirstEnterGame = false;
  SaveManager::Instance().SaveGameSaveData();
  StartRunWithoutReward();
  ViewDeck::HideCurrentPanel();
  ViewDeck::Show<WindowPlayerInfo>();
  ShowScreenWhereRunStopped();
  driver.Settle();
}

void OpenEndlessRun(Driver& driver) {
  OpenMainMenu(driver);
  SaveManager::Instance().GameSaveData()->HasPlayedGame = true;
  SaveManager::Instance().SaveGameSaveData();
  LevelManager::Instance().StartNewEndlessRun(true, false);
  ViewDeck::HideCurrentPanel();
  ViewDeck::Show<WindowPlayerInfo>();
  ShowScreenWhereRunStopped();
  driver.Settle();
}

void OpenSufferingChoice(Driver& driver, int sufferingGroupId) {
  LevelManager& level = LevelManager::Instance();
  level.CompleteNewRouteNode(FindNodeOfType(NodeType::Boss)->NodeId);
  level.CurrentEndlessSaveData()->PendingSufferingGroupId = sufferingGroupId;
  level.PersistSaveData();
  ViewDeck::HideCurrentPanel();
  ShowScreenWhereRunStopped();
  driver.Settle();
}

void FurnishRun() {
  LevelManager& level = LevelManager::Instance();
  level.AddItem(TBHelper::GetCoinItemId(), 148);
  for (const int relicId : {11005, 11011, 11020, 11034}) level.AddItem(relicId, 1, relicId == 11011);
  for (const int itemId : {12001, 12004, 12004, 12007}) level.AddItem(itemId);
  level.TakeDamage(1);
  level.AddShield(1);
  level.ConsumeCurrentMapLight(30);
}

void OpenNode(Driver& driver, NodeType type) {
  constexpr int MostDraws = 100;
  for (int draws = 0; !FindNodeOfType(type); ++draws) {
    if (draws == MostDraws) throw std::runtime_error("The first map never has such a node");
    StartRunWithoutReward();
  }

  LevelManager& level = LevelManager::Instance();
  const int nodeId = FindNodeOfType(type)->NodeId;
  level.SetContinueRunTarget(ScreenOf(type));
  if (IsNewRouteRepeatableNode(type)) {
    level.EnterRepeatableNewRouteNode(nodeId);
  } else {
    level.SetActiveNewRouteNode(nodeId);
  }
  if (type == NodeType::Event) level.EnterNewRouteEventNode();
  ViewDeck::HideCurrentPanel();
  ShowScreenWhereRunStopped();
  driver.Settle();
}

}  // namespace lanternfall
