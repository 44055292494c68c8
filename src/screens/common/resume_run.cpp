/*
 * Chooses the panel for a continued run and shows it. Choices still pending come before the stored
 * target, in a fixed order: initial reward, spoils, endless suffering. Without them the target
 * decides, and a battle or a chest is also set up on the way.
 */
#include "screens/common/resume_run.h"

#include "run/level_manager.h"
#include "screens/bar/ui_bar.h"
#include "screens/chest/ui_chest.h"
#include "screens/endless_suffering/ui_endless_suffering.h"
#include "screens/event/ui_event.h"
#include "screens/game/ui_game.h"
#include "screens/initial_reward/ui_initial_reward.h"
#include "screens/relic_upgrade/ui_relic_upgrade.h"
#include "screens/route/ui_new_select_route.h"
#include "screens/shop/ui_shop.h"
#include "screens/spoils/ui_spoils.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

UIType PrepareResumedScreen(LevelManager& level) {
  if (level.HasPendingInitialRewardSelection()) return UIType::Of<UIInitialReward>();
  const auto& spoils = level.CurrentRunSaveData().PendingSpoils;
  if (spoils && !spoils->empty()) return UIType::Of<UISpoils>();
  if (level.HasPendingEndlessSufferingSelection()) return UIType::Of<UIEndlessSuffering>();

  switch (level.CurrentContinueRunTarget()) {
    case ContinueRunTarget::Battle:
      level.StartNewRouteBattle();
      return UIType::Of<UIGame>();
    case ContinueRunTarget::Shop:
      return UIType::Of<UIShop>();
    case ContinueRunTarget::Upgrade:
      return UIType::Of<UIRelicUpgrade>();
    case ContinueRunTarget::Chest:
      // `UIChest` lists the current chest's rewards when it refreshes, so the node is entered
      // before the panel is shown.
      level.EnterNewRouteChestNode();
      return UIType::Of<UIChest>();
    case ContinueRunTarget::Bar:
      return UIType::Of<UIBar>();
    case ContinueRunTarget::Event:
      return UIType::Of<UIEvent>();
    // A target without a case of its own leads to the route map.
    default:
      return UIType::Of<UINewSelectRoute>();
  }
}

}  // namespace

// The argument is evaluated first, so the node is ready before `Show` runs.
void ShowScreenWhereRunStopped() { ViewDeck::Show(PrepareResumedScreen(LevelManager::Instance())); }

}  // namespace lanternfall
