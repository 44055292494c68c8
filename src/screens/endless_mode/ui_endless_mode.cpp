/*
 * Draws the entrance to the endless mode from two facts: whether the mode is open, and whether a
 * saved run waits to be continued. The start and clear buttons check both again when clicked,
 * since either may have changed after the drawing. A run starts or continues behind the doors, and
 * is abandoned only after a confirmation.
 */
#include "screens/endless_mode/ui_endless_mode.h"

#include "data/save/save_manager.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"
#include "screens/common/refusal.h"
#include "screens/common/resume_run.h"
#include "screens/common/screen_change.h"
#include "screens/initial_reward/ui_initial_reward.h"
#include "screens/main_menu/ui_main_menu.h"
#include "windows/confirm/window_confirm.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void UIEndlessMode::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("startText", _startText);
  properties.Field("startBtn", _startBtn);
  properties.Field("clearBtn", _clearBtn);
  properties.Field("lockImg", _lockImg);
  properties.Field("tipCom2", _tipCom2);
}

void UIEndlessMode::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@StartBtn", &UIEndlessMode::OnClickStartBtn);
  buttons.Add("@ClearBtn", &UIEndlessMode::OnClickClearBtn);
  buttons.Add("@ExitBtn", &UIEndlessMode::OnClickExitBtn);
}

void UIEndlessMode::OnShow() {
  RefreshStartText();
  MusicManager::Instance().ChangeMusicAsync("MainMenuBGM", 0.5f, 1.5f);
}

void UIEndlessMode::RefreshStartText() {
  const bool canEnter = LevelManager::Instance().CanEnterEndlessMode();
  // A saved run counts only while the mode is open. With a run saved but the mode locked, the text
  // offers a new start, the clear button is hidden, and the lock and tip are shown.
  const bool canContinue = HasUnfinishedEndlessRun() && canEnter;
  _startText->SetText(canContinue ? "继续冒险" : "开始冒险");
  _clearBtn->SetActive(canContinue);
  _lockImg->SetActive(!canEnter);
  _tipCom2->SetActive(!canEnter);
}

bool UIEndlessMode::HasUnfinishedEndlessRun() {
  // Reloading on each call keeps the answer from resting on an older copy in memory.
  SaveManager::Instance().ReloadEndlessSaveData();
  const auto record = SaveManager::Instance().EndlessSaveData();
  // Both values must be set: a record with 80 maximum health but a seed of 0 is no run.
  return record->PlayerMaxHp > 0 && record->EndlessRunSeed != 0;
}

void UIEndlessMode::OnClickStartBtn() {
  if (!LevelManager::Instance().CanEnterEndlessMode()) return Refuse(_startBtn);
  MusicManager::Instance().PlayOnceShotSound("按钮点击_3");
  // The choice is made before the doors close. Both functions are static, so they don't depend on
  // the screen that they hide.
  BehindDoors(HasUnfinishedEndlessRun() ? &ContinueEndlessRun : &StartNewEndlessRun);
}

void UIEndlessMode::StartNewEndlessRun() {
  // The run is set up before the windows that follow are opened.
  LevelManager::Instance().StartNewEndlessRun();
  ViewDeck::Hide<UIEndlessMode>();
  ViewDeck::Show<WindowPlayerInfo>();
  ViewDeck::Show<UIInitialReward>();
}

void UIEndlessMode::ContinueEndlessRun() {
  LevelManager::Instance().PrepareContinueEndlessRun();
  ViewDeck::Hide<UIEndlessMode>();
  ViewDeck::Show<WindowPlayerInfo>();
  ShowScreenWhereRunStopped();
}

void UIEndlessMode::OnClickClearBtn() {
  if (!LevelManager::Instance().CanEnterEndlessMode()) return;
  // The run may be gone since the button was drawn. Then there is nothing to confirm, and only the
  // drawing is put right.
  if (!HasUnfinishedEndlessRun()) return RefreshStartText();
  WindowConfirmUtils::ShowConfirm("是否放弃？", "当前还有未完成的冒险\n是否放弃当前冒险并开启新冒险？",
                                  {this, &UIEndlessMode::AbandonEndlessRun});
}

void UIEndlessMode::AbandonEndlessRun() {
  // The run and its ad data are cleared separately. The refresh must come last, as it reads the
  // record again to offer a new start.
  SaveManager::Instance().ClearEndlessSaveData();
  SaveManager::Instance().ClearEndlessAdRunSaveData();
  RefreshStartText();
}

void UIEndlessMode::OnClickExitBtn() { ChangeScreen<UIEndlessMode, UIMainMenu>(); }

}  // namespace lanternfall
