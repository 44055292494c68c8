/*
 * Brings the game to a chosen situation by changing the run and save data directly, then letting
 * the game pick the screen that fits. The openers build on each other: the main menu comes first,
 * the initial reward starts a run from there, and the normal run goes on past the reward. The
 * other steps work on a run already in progress. Data must be changed before ReopenRunScreen,
 * which chooses the screen from it.
 */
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

// Gives null when the map has no uncleared node of that type, which OpenNode uses as its signal to
// draw another map.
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
    // Every type without a screen of its own here, the boss included, leads to the battle.
    default:
      return ContinueRunTarget::Battle;
  }
}

}  // namespace

void OpenMainMenu(Driver& driver) {
  driver.Settle();
  // Without a login button to press, the wait is skipped and the call simply settles again.
  if (driver.Press("@TaptapLogin")) driver.Wait(0.1f);
  driver.Settle();
}

void OpenInitialReward(Driver& driver) {
  OpenMainMenu(driver);
  SaveManager::Instance().GameSaveData()->IsFirstEnterGame = false;
  SaveManager::Instance().SaveGameSaveData();
  LevelManager::Instance().StartNewRun();
  ViewDeck::Show<WindowPlayerInfo>();
  ReopenRunScreen(driver);
}

void OpenRun(Driver& driver) {
  OpenInitialReward(driver);
  // The reward screen is already up at this point, so leaving the selection in the data needs a
  // second reopening to show the map.
  LevelManager::Instance().ExitInitialRewardSelection();
  ReopenRunScreen(driver);
}

void OpenEndlessRun(Driver& driver) {
  OpenMainMenu(driver);
  SaveManager::Instance().GameSaveData()->HasPlayedGame = true;
  SaveManager::Instance().SaveGameSaveData();
  LevelManager::Instance().StartNewEndlessRun(true, false);
  ViewDeck::Show<WindowPlayerInfo>();
  ReopenRunScreen(driver);
}

void OpenSufferingChoice(Driver& driver, int sufferingGroupId) {
  LevelManager& level = LevelManager::Instance();
  // Needs a map whose boss is not yet cleared, as the node is used without a null test.
  level.CompleteNewRouteNode(FindNodeOfType(NodeType::Boss)->NodeId);
  level.CurrentEndlessSaveData()->PendingSufferingGroupId = sufferingGroupId;
  level.PersistSaveData();
  ReopenRunScreen(driver);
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
  // The map at hand is tried first, so a run that already has such a node is kept. Otherwise up to
  // 100 new runs are drawn, and the throw comes only after the last of them has been checked too.
  for (int draws = 0; !FindNodeOfType(type); ++draws) {
    if (draws == MostDraws) throw std::runtime_error("The first map never has such a node");
    StartRunWithoutReward();
  }

  LevelManager& level = LevelManager::Instance();
  // Looked up after the loop, because a redraw replaces the map and its nodes.
  const int nodeId = FindNodeOfType(type)->NodeId;
  level.SetContinueRunTarget(ScreenOf(type));
  if (IsNewRouteRepeatableNode(type)) {
    level.EnterRepeatableNewRouteNode(nodeId);
  } else {
    level.SetActiveNewRouteNode(nodeId);
  }
  // Comes after the node has been made the active one and before the screen is reopened, so that
  // the event is there to show.
  if (type == NodeType::Event) level.EnterNewRouteEventNode();
  ReopenRunScreen(driver);
}

void OpenEvent(Driver& driver, int eventId) {
  std::vector<int>& seen = LevelManager::Instance().CurrentRunSaveData().CurrentRunAppearedEventIds;
  for (const TB_Event& event : TBHelper::TBEvent().DataList()) {
    // Marks all other events as seen, which leaves the wanted one as the only unseen candidate.
    if (event.EventId != eventId) seen.push_back(event.EventId);
  }
  OpenNode(driver, NodeType::Event);
  // Catches an event that was not chosen despite being the only one left, for example because its
  // condition is unmet.
  if (LevelManager::Instance().GetActiveEventId() != eventId) throw std::runtime_error("That event cannot appear here");
}

void OpenSpoils(Driver& driver, const IntMap& haul) {
  LevelManager& level = LevelManager::Instance();
  // Replaces any spoils still pending. Entry ids count from 1: the list is empty for the first
  // item, giving 0 + 1, and the second gets 2.
  std::vector<SpoilEntry>& spoils = level.CurrentRunSaveData().PendingSpoils.emplace();
  for (const auto& [itemId, count] : haul)
    spoils.push_back({.EntryId = CountOf(spoils) + 1, .ItemId = itemId, .Count = count});
  level.PersistSaveData();
  if (level.IsEndlessMode()) {
    level.PrepareContinueEndlessRun();
  } else {
    level.PrepareContinueRun();
  }
  ReopenRunScreen(driver);
}

void ReopenRunScreen(Driver& driver) {
  // The old panel goes first, so that the screen is built from the changed data and not left as it
  // was.
  ViewDeck::HideCurrentPanel();
  ShowScreenWhereRunStopped();
  driver.RunFrame();  // Which lays it out.
  driver.Settle();
}

}  // namespace lanternfall
