/*
 * Turns a node's type into a change of screen, with the sound and the run's bookkeeping that
 * belong to it. Nodes that can be repeated do their bookkeeping in the action handed to
 * ChangeScreen, while the others activate the node before the change begins. Whether the node may
 * be entered is not checked here; the caller does that first.
 */
#include "screens/route/node_entry.h"

#include <string_view>

#include "screens/bar/ui_bar.h"
#include "screens/chest/ui_chest.h"
#include "screens/common/node_screen.h"
#include "screens/event/ui_event.h"
#include "screens/game/ui_game.h"
#include "screens/relic_upgrade/ui_relic_upgrade.h"
#include "screens/shop/ui_shop.h"
#include "windows/transition/window_transition.h"

namespace lanternfall {
namespace {

template <class Screen>
void OpenNodeScreen(std::string_view sound, Action whileCovered = {}) {
  ChangeScreen<UINewSelectRoute, Screen>(std::move(whileCovered));
  MusicManager::Instance().PlayOnceShotSound(sound);
}

template <class Screen>
void OpenRepeatableNode(int nodeId, ContinueRunTarget target, std::string_view sound) {
  // Captured by value, since the action may run after this function has returned.
  OpenNodeScreen<Screen>(sound, [nodeId, target] {
    LevelManager::Instance().SetContinueRunTarget(target);
    LevelManager::Instance().EnterRepeatableNewRouteNode(nodeId);
  });
}

// A node that is played once is paid for and saved at the tap, before the doors close.
void ActivateRouteNode(int nodeId, ContinueRunTarget target) {
  // Comes before SetActiveNewRouteNode so that the delay is already in force if the activation
  // changes the light.
  WindowTransition::DelayNextLightRefreshUntilOpened();
  LevelManager::Instance().SetContinueRunTarget(target);
  LevelManager::Instance().SetActiveNewRouteNode(nodeId);
}

}  // namespace

// There is no default case, so a type not listed here changes nothing.
void EnterRouteNode(int nodeId, NodeType type) {
  switch (type) {
    case NodeType::Shop:
      OpenRepeatableNode<UIShop>(nodeId, ContinueRunTarget::Shop, "铃铛");
      break;
    case NodeType::Upgrade:
      OpenRepeatableNode<UIRelicUpgrade>(nodeId, ContinueRunTarget::Upgrade, "敲打铁砧");
      break;
    case NodeType::Bar:
      OpenRepeatableNode<UIBar>(nodeId, ContinueRunTarget::Bar, "铃铛");
      break;
    case NodeType::NormalBattle:
    case NodeType::SpecialBattle:
    case NodeType::Boss:
      ActivateRouteNode(nodeId, ContinueRunTarget::Battle);
      OpenNodeScreen<UIGame>("风吹过", [] { LevelManager::Instance().StartNewRouteBattle(); });
      break;
    case NodeType::Chest:
      ActivateRouteNode(nodeId, ContinueRunTarget::Chest);
      OpenNodeScreen<UIChest>("打开箱子", [] { LevelManager::Instance().EnterNewRouteChestNode(); });
      break;
    case NodeType::Event:
      ActivateRouteNode(nodeId, ContinueRunTarget::Event);
      // Unlike a battle or a chest, the event is entered before the screen change is asked for, so
      // UIEvent needs no covered action.
      LevelManager::Instance().EnterNewRouteEventNode();
      PlayConfirmSound();
      OpenNodeScreen<UIEvent>("风吹过");
      break;
  }
}

}  // namespace lanternfall
