/*
 * Leads a run in from the main menu and out to its result, swapping the screens behind the doors.
 * Starting goes on to the dialogue or straight to `ShowRunOpening`, and the end passes from the
 * clock's callback to `ShowRunResult`.
 */
#include "screens/common/run_flow.h"

#include "data/save/save_manager.h"
#include "run/level_manager.h"
#include "screens/common/screen_change.h"
#include "screens/dialogue/ui_dialogue.h"
#include "screens/initial_reward/ui_initial_reward.h"
#include "screens/main_menu/ui_main_menu.h"
#include "screens/result/ui_result.h"
#include "windows/clock/window_clock.h"
#include "windows/difficulty_level/window_difficulty_level.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

void ShowRunResult() {
  LevelManager::Instance().CompleteGameOverCleanup();
  ViewDeck::HideCurrentPanel();
  ViewDeck::Hide<WindowPlayerInfo>();
  ViewDeck::Hide<WindowClock>();
  ViewDeck::Show<UIResult>();
}

}  // namespace

void StartRunFromMenu(int difficultyLevel) {
  BehindDoors([difficultyLevel] {
    SaveManager& saves = SaveManager::Instance();
    // Read before the flag is cleared below, because the choice of the opening screen still
    // depends on it.
    const bool isFirstRun = saves.GameSaveData()->IsFirstEnterGame;
    LevelManager::Instance().StartNewRun(difficultyLevel);
    saves.GameSaveData()->IsFirstEnterGame = false;
    saves.SaveGameSaveData();

    ViewDeck::Hide<UIMainMenu>();
    ViewDeck::Hide<WindowDifficultyLevel>();
    if (isFirstRun) {
      ViewDeck::Show<UIDialogue>(UIDialogueData::Opening());
    } else {
      ShowRunOpening();
    }
  });
}

void ShowRunOpening() {
  ViewDeck::Show<WindowPlayerInfo>();
  ViewDeck::Show<UIInitialReward>();
}

void ShowResultAfterClock() {
  // The doors close only once the clock has ended, and the clock's own window is hidden behind
  // them with the rest.
  ViewDeck::Show<WindowClock>({.OnClockEnd = [] { BehindDoors([] { ShowRunResult(); }); }});
}

}  // namespace lanternfall
