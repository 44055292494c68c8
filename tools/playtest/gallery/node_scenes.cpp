/*
 * Stages the route map, the screens of nodes without a battle, and the windows that belong to
 * them. Most scenes begin with VisitNode, WalkMap or VisitSpoils, which furnish a run and go to a
 * place; presses or changes to the run then lead to the variant. A change made while a screen is
 * already up needs ReopenRunScreen, or a window opened after it, to be sure of showing in the
 * picture.
 */
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "run/level_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {
namespace {

constexpr int WordiestRelicId = 11050;
constexpr int LegendaryRelicId = 11019;

// The type is a template argument so that each instance fits the plain function pointer in
// GalleryScene, which a lambda with captures would not.
template <NodeType Type>
void VisitNode(Driver& driver) {
  OpenRun(driver);
  FurnishRun();
  OpenNode(driver, Type);
  driver.Wait(2);
}

void PressAndWatch(Driver& driver, std::string_view name, std::string_view owner = {}) {
  driver.Press(name, owner);
  // Settle returns at once if nothing counts as busy, so the further second leaves time for motion
  // that IsGameBusy does not know of.
  driver.Settle();
  driver.Wait(1);
}

// With the nearer half of the nodes behind the player.
void WalkMap(Driver& driver, int mapId) {
  OpenRun(driver);
  FurnishRun();
  LevelManager& level = LevelManager::Instance();
  level.SetCurrentMapId(mapId);
  // A copy, so that the loop walks a fixed list of nodes while completing them works on the
  // level's own map.
  const NewFloorMapData map = level.GenerateNewFloorMap();
  for (const NewRouteNodeEntry& node : map.Nodes) {
    // With 15 rows this completes the nodes in rows below 7. Those already cleared and the start
    // are passed over.
    if (!node.IsCleared && !node.IsStart && node.Row < map.Rows / 2) level.CompleteNewRouteNode(node.NodeId);
  }
  level.MarkExtraRewardEliteNodes(1, 11039);
  // The route screen was opened before the map was changed, so it is opened again to draw the new
  // one.
  ReopenRunScreen(driver);
  driver.Wait(1);
}

void VisitEvent(Driver& driver, int eventId) {
  WalkMap(driver, 2);
  // Raised before the event opens, so that the event meets an account of the highest level.
  SaveManager::Instance().GameSaveData()->ExperienceLevel = TBHelper::GetMaxExperienceLevel();
  OpenEvent(driver, eventId);
}

void VisitSpoils(Driver& driver) {
  OpenRun(driver);
  FurnishRun();
  OpenSpoils(driver, {{10001, 23}, {LegendaryRelicId, 1}, {12004, 2}, {WordiestRelicId, 1}});
  driver.Wait(2);
}

void OpenRelicChoice(Driver& driver) {
  VisitNode<NodeType::Upgrade>(driver);
  // The upgrade screen is already up, but the window that lists the relics opens only with the
  // press below, after they are added.
  for (int relicId = 11001; relicId <= 11009; ++relicId) LevelManager::Instance().AddItem(relicId);
  LevelManager::Instance().AddItem(WordiestRelicId);
  PressAndWatch(driver, "@SourceRelicBtn");
  // The owner is needed here, since ItemCom has buttons named ItemBtn as well.
  PressAndWatch(driver, "ItemBtn", "SelectRelicCom");
}

void ShowItemInfo(Driver& driver, const WindowItemInfoData& item) {
  OpenRun(driver);
  ViewDeck::Show<WindowItemInfo>(item);
  driver.Wait(1);
}

}  // namespace

GalleryScenes NodeScenes() {
  return {
      {"UINewSelectRoute", [](Driver& driver) { WalkMap(driver, 3); }},
      {"UINewSelectRoute-first",
       [](Driver& driver) {
         OpenRun(driver);
         driver.Wait(1);
       }},
      {"UIInitialReward",
       [](Driver& driver) {
         OpenInitialReward(driver);
         driver.Wait(1);
       }},
      {"UIInitialReward-taken",
       [](Driver& driver) {
         OpenInitialReward(driver);
         PressAndWatch(driver, "@CoinOptionBtn");
       }},
      {"UIBar", VisitNode<NodeType::Bar>},
      {"UIBar-rested",
       [](Driver& driver) {
         VisitNode<NodeType::Bar>(driver);
         // The item must be held before the press, so that it is there when the rest takes place.
         LevelManager::Instance().AddItem(11033);
         PressAndWatch(driver, "@RestBtn");
       }},
      {"UIChest", VisitNode<NodeType::Chest>},
      {"UIChest-empty",
       [](Driver& driver) {
         VisitNode<NodeType::Chest>(driver);
         PressAndWatch(driver, "@ReceiveBtn");
       }},
      {"UIEvent", VisitNode<NodeType::Event>},
      {"UIEvent-longest", [](Driver& driver) { VisitEvent(driver, 13028); }},
      {"UIEvent-trades", [](Driver& driver) { VisitEvent(driver, 13010); }},
      {"UIShop", VisitNode<NodeType::Shop>},
      {"UIShop-crowded",
       [](Driver& driver) {
         VisitNode<NodeType::Shop>(driver);
         LevelManager& level = LevelManager::Instance();
         for (int slot = 0; slot < 3; ++slot) level.AddCurrentShopRelicSlotFromRelic(11046);
         // Walks a copy, because buying may change the shop's own list during the loop.
         for (const SpoilEntry& good : std::vector(level.CurrentShopItems())) level.TryBuyShopItem(good.ItemId);
         // The slots and purchases went past the open shop screen, so it is opened again.
         ReopenRunScreen(driver);
         driver.Wait(1);
       }},
      {"WindowPurchase",
       [](Driver& driver) {
         VisitNode<NodeType::Shop>(driver);
         PressAndWatch(driver, "ItemBtn", "ItemCom");
       }},
      {"UIRelicUpgrade",
       [](Driver& driver) {
         OpenRelicChoice(driver);
         PressAndWatch(driver, "@SelectBtn");
       }},
      {"UIRelicUpgrade-empty", VisitNode<NodeType::Upgrade>},
      {"WindowSelectRelic", OpenRelicChoice},
      {"UISpoils", VisitSpoils},
      {"UISpoils-doubled",
       [](Driver& driver) {
         OpenRun(driver);
         // Ten entries in a run without furnishing, against the four of VisitSpoils.
         OpenSpoils(driver, {{10001, 146},
                             {11001, 1},
                             {11002, 1},
                             {11003, 1},
                             {11004, 1},
                             {11005, 1},
                             {11006, 1},
                             {12001, 2},
                             {12002, 2},
                             {12004, 4}});
         driver.Wait(2);
       }},
      {"UISpoils-empty",
       [](Driver& driver) {
         VisitSpoils(driver);
         PressAndWatch(driver, "@ReceiveBtn");
       }},
      {"WindowSpoils",
       [](Driver& driver) {
         VisitSpoils(driver);
         PressAndWatch(driver, "ItemBtn", "ItemCom");
       }},
      {"WindowItemInfo", [](Driver& driver) { ShowItemInfo(driver, {.ItemId = LevelManager::DefaultRelicId}); }},
      {"WindowItemInfo-downgraded", [](Driver& driver) { ShowItemInfo(driver, {.ItemId = 12001, .IsSealed = true}); }},
      {"WindowItemInfo-handbook",
       [](Driver& driver) {
         ShowItemInfo(driver, {.ItemId = WordiestRelicId, .IsHandbook = true});
         PressAndWatch(driver, "@ViewUpgradeBtn");
       }},
  };
}

}  // namespace lanternfall
