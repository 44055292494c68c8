/*
 * Turns requests from the run's rules into changes of screens and windows. Moves to the tutorial,
 * a new run or the main menu are handed to BehindDoors, and inside each one the old screen is
 * hidden before the next is shown. Requests aimed at a window look it up first and cope with its
 * absence.
 */
#include "windows/presenter/view_presenter.h"

#include "run/level_manager.h"
#include "screens/common/run_flow.h"
#include "screens/common/screen_change.h"
#include "screens/dialogue/ui_dialogue.h"
#include "screens/game/ui_game.h"
#include "screens/main_menu/ui_main_menu.h"
#include "screens/route/ui_new_select_route.h"
#include "screens/widgets/coin_effect.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/ad_revive/window_ad_revive.h"
#include "windows/guidance/window_guidance.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

// Both ways out of the tutorial share this. It has to come before a run is started or the save is
// reloaded, or the cleanup would fall on the new state.
void CloseTutorial() {
  ViewDeck::Hide<UIGame>();
  ViewDeck::Hide<WindowGuidance>();
  LevelManager::Instance().CompleteGameOverCleanup();
}

}  // namespace

void ViewPresenter::ShowReviveOffer() {
  const Action offer = [] { ViewDeck::Show<WindowAdRevive>(); };
  const auto hud = ViewDeck::GetUI<WindowPlayerInfo>();
  // The offer must appear either way: after the mask has darkened when the HUD is on screen, and
  // directly when there is no HUD to darken.
  if (hud && hud->IsActiveInScene()) {
    hud->ShowAdReviveWindowAfterDeathMask(offer);
  } else {
    offer();
  }
}

void ViewPresenter::HideAdReviveDeathMask() {
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->HideAdReviveDeathMask();
}

void ViewPresenter::FlyCoins(Vector2 worldPosition, int coins) {
  CoinEffectUtility::SpawnWorldToPlayerCoin(worldPosition, coins);
}

bool ViewPresenter::IsRouteMapShown() const {
  // With no panel open the answer is false.
  const Handle<UIBase> panel = ViewDeck::CurrentPanel();
  return panel && panel->GetType() == UIType::Of<UINewSelectRoute>();
}

void ViewPresenter::LeaveDialogueForTutorial() {
  BehindDoors([] {
    ViewDeck::Hide<UIDialogue>();
    ViewDeck::Show<UIGame>();
    ViewDeck::Show<WindowGuidance>({.TutorialType = TutorialType::FirstEnterGame});
  });
}

void ViewPresenter::LeaveDialogueForNewRun() {
  BehindDoors([] {
    LevelManager::Instance().StartNewRun();
    ViewDeck::Hide<UIDialogue>();
    ShowRunOpening();
  });
}

void ViewPresenter::LeaveDialogueForResult() { ShowResultAfterClock(); }

void ViewPresenter::SetTutorialBoardBlocked(bool isBlocked) {
  if (const auto guidance = ViewDeck::GetUI<WindowGuidance>()) guidance->SetBlockImgeActive(isBlocked);
}

void ViewPresenter::LeaveTutorialForNewRun() {
  BehindDoors([] {
    CloseTutorial();
    LevelManager::Instance().StartNewRun();
    ShowRunOpening();
  });
}

void ViewPresenter::LeaveTutorialForMainMenu() {
  BehindDoors([] {
    CloseTutorial();
    // The reload comes before the menu is shown, so the menu opens on the reloaded data.
    LevelManager::Instance().ReloadSaveData();
    ViewDeck::Show<UIMainMenu>();
  });
}

}  // namespace lanternfall
