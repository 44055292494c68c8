/*
 * Tells whether the game is still moving by itself, and describes what is on the screen as JSON.
 * IsGameBusy joins a number of small checks, and Driver::Settle runs frames until none of them
 * holds. DescribeState puts panel, windows, buttons, texts, player, route and board into one
 * object, with null for a player, route or board that is not up. Places are given in pixels, the
 * same measure that the driver's touches take.
 */
#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "engine/text/typewriter.h"
#include "playtest/driver.h"
#include "playtest/screen_state.h"
#include "run/level_manager.h"
#include "screens/handbook/ui_hand_book.h"
#include "screens/login/ui_login.h"
#include "screens/result/ui_result.h"
#include "screens/route/new_route_node.h"
#include "services/ads/ad_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/experience/window_experience.h"
#include "windows/transition/window_transition.h"

namespace lanternfall {
namespace {

using Json = nlohmann::ordered_json;

// Only writers active in the scene count, since one that was hidden in the middle of a line could
// otherwise keep the game busy.
bool IsTextBeingTyped() {
  return std::ranges::any_of(Scene::Canvas().GetComponentsInChildren<Typewriter>(),
                             [](const Typewriter* writer) { return writer->IsActiveInScene() && writer->IsTyping(); });
}

// An explosion, a debuff draw or the fade at the end, as opposed to a question that waits for an answer.
bool IsBattleMovingOn() {
  const std::vector<std::string> windows = ShownWindowNames();
  if (Contains(windows, "WindowGetBuff") || Contains(windows, "WindowClock")) return true;
  // The list must hold the HUD and nothing else. One more window, such as the offer of a revival,
  // means that the player is being asked something, and then the battle does not count as moving.
  const bool isOnlyHudUp = windows == std::vector<std::string>{"WindowPlayerInfo"};
  return CurrentPanelName() == "UIGame" && isOnlyHudUp && !LevelManager::Instance().CanStartBattle();
}

bool IsPanelMovingOn() {
  const Handle<UIlogin> login = ViewDeck::GetUI<UIlogin>();
  const Handle<UIHandBook> handbook = ViewDeck::GetUI<UIHandBook>();
  const Handle<UIResult> result = ViewDeck::GetUI<UIResult>();
  // A view that is not there gives an empty handle, so each is tested before it is asked.
  return (login && login->IsWaiting()) || (handbook && handbook->IsShowingAnim()) ||
         (result && result->IsExperienceDue());
}

bool IsExperienceBeingCounted() {
  const Handle<WindowExperience> window = ViewDeck::GetUI<WindowExperience>();
  // The reward window waits for the player while the count below it is still playing. Without this
  // exception Settle would run to its limit there and report the game as stuck.
  return window && window->IsPlaying() && !Contains(ShownWindowNames(), "WindowShowExpReward");
}

Json DescribeButtons() {
  Json buttons = Json::array();
  for (const ReachableButton& button : ReachableButtons()) {
    buttons.push_back({{"name", button.Name}, {"owner", button.Owner}, {"x", button.Pixel.x}, {"y", button.Pixel.y}});
  }
  return buttons;
}

Json DescribePlayer(const LevelManager& level) {
  // Becomes JSON null when neither the HUD nor the board is up.
  if (!Contains(ShownWindowNames(), "WindowPlayerInfo") && CurrentPanelName() != "UIGame") return nullptr;
  Json items = Json::array();
  for (const auto& [itemId, count] : level.PlayerItems()) {
    // Two numbers become a JSON array, so an entry reads [12004, 2]. Coins are left out because
    // they have a field of their own.
    if (itemId != TBHelper::GetCoinItemId()) items.push_back({itemId, count});
  }
  return {{"hp", level.PlayerHp()},
          {"maxHp", level.PlayerMaxHp()},
          {"shield", level.PlayerShield()},
          {"blueHp", level.PlayerBlueHp()},
          {"coins", level.Coins()},
          {"light", level.CurrentMapLightValue()},
          {"map", level.IsEndlessMode() ? level.EndlessMapId() : level.CurrentMapId()},
          {"relics", level.PlayerRelics()},
          {"items", items}};
}

Json DescribeRoute(const LevelManager& level) {
  const NewFloorMapData* map = level.CurrentNewFloorMap();
  if (CurrentPanelName() != "UINewSelectRoute" || !map) return nullptr;
  Json nodes = Json::array();
  // Goes from the widgets to the data, because only a widget has a place on the screen. Each
  // widget's id must be found in the map, as the result is used without a check.
  for (NewRouteNode* widget : ViewDeck::CurrentPanel()->GetNode().GetComponentsInChildren<NewRouteNode>()) {
    const NewRouteNodeEntry& node = *map->FindNode(widget->NodeId());
    // The conversion drops the fraction: 412.7 becomes 412.
    const glm::ivec2 pixel = PixelOf(widget);
    nodes.push_back({{"id", node.NodeId},
                     {"type", static_cast<int>(node.NodeType)},
                     {"x", pixel.x},
                     {"y", pixel.y},
                     {"selectable", level.IsNewRouteNodeSelectable(node.NodeId)},
                     {"completed", node.IsCompleted}});
  }
  Json edges = Json::array();
  for (const NewRouteEdgeData& edge : map->Edges) edges.push_back({edge.FromNodeId, edge.ToNodeId});
  return {{"current", map->CurrentNodeId}, {"nodes", nodes}, {"edges", edges}};
}

// The order of the tests matters. A covered cell is answered first, so a mine under a flag reads
// "flag" and gives nothing away; "exploded" is left for a mine that was revealed.
std::string DescribeLook(const GridData& cell) {
  if (!cell.IsRevealed) return cell.IsFlagged ? "flag" : "covered";
  if (cell.IsMine) return "exploded";
  if (cell.IsCurrentlyEmpty) return "blank";
  return cell.IsNumberHidden ? "?" : std::to_string(cell.DisplayNumber);
}

Json DescribeBoard(const LevelManager& level) {
  if (CurrentPanelName() != "UIGame") return nullptr;
  Json cells = Json::array();
  for (Grid* grid : level.MapCreator()->Grids()) {
    const GridData& cell = grid->Data();
    const glm::ivec2 pixel = PixelOf(grid);
    // "shows" holds what the player sees, while "mine" tells the truth about covered cells too.
    cells.push_back({{"col", cell.Col},
                     {"row", cell.Row},
                     {"x", pixel.x},
                     {"y", pixel.y},
                     {"shows", DescribeLook(cell)},
                     {"mine", cell.IsMine}});
  }
  return {{"cells", cells}};
}

}  // namespace

// One true check is enough. Motion that is not reported here makes Settle return too early, and a
// state that waits for the player but is reported here makes it spend its 30 seconds and return
// false.
bool IsGameBusy() {
  return WindowTransition::IsTransitionPlaying() || ViewDeck::IsBusy() || IsPanelMovingOn() ||
         IsExperienceBeingCounted() || AdManager::Instance().IsRewardedVideoShowing() ||
         LevelManager::Instance().IsUiExitBlocked() || IsBattleMovingOn() || IsTextBeingTyped();
}

std::string CurrentPanelName() {
  const Handle<UIBase> panel = ViewDeck::CurrentPanel();
  // Empty if no panel is up, which matches none of the names compared above.
  return panel ? panel->GetType().Name() : "";
}

std::vector<std::string> ShownWindowNames() {
  std::vector<std::string> names;
  for (const Handle<UIBase>& window : ViewDeck::ShownWindows()) names.push_back(window->GetType().Name());
  return names;
}

Vector2 PixelOf(NodeRef node) {
  const Vector2 center = node->GlobalCenter();
  const bool isInWorld = node->IsInside(Scene::World());
  // A node in the world passes through the camera to reach the canvas, whereas any other node is
  // there already. The last step is the reverse of what the driver does to a touch.
  return Scene::Current().GetViewport().CanvasToPixel(isInWorld ? Scene::MainCamera().WorldToCanvas(center) : center);
}

// Climbs until a node has a widget or a view, and prefers the widget if it has both. If there is
// none, the name of the node just below the root is used: for a button in "Bar" in "Hud" under the
// root, that is "Hud".
std::string OwnerOf(const Node& node) {
  if (const auto* widget = node.GetComponent<WidgetsBase>()) return TypeName(typeid(*widget));
  if (const auto* view = node.GetComponent<UIBase>()) return view->GetType().Name();
  return node.Parent() && node.Parent()->Parent() ? OwnerOf(*node.Parent()) : node.Name();
}

// Gives only the number of errors; their texts stay with the driver.
Json DescribeState(const Driver& driver) {
  const LevelManager& level = LevelManager::Instance();
  return {{"panel", CurrentPanelName()},      {"windows", ShownWindowNames()}, {"busy", IsGameBusy()},
          {"errors", driver.Errors().size()}, {"buttons", DescribeButtons()},  {"texts", ActiveTexts()},
          {"player", DescribePlayer(level)},  {"route", DescribeRoute(level)}, {"board", DescribeBoard(level)}};
}

}  // namespace lanternfall
