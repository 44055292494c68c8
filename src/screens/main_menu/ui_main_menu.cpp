/*
 * Shows the main menu and routes its buttons to runs, windows and other screens. OnCreate decides
 * from the save which buttons appear, while the handlers for continuing and starting reload the
 * save and check again before they act. A new run passes through ShowNewBattleEntry, directly or
 * after the player agrees to give up an unfinished one. OnShow starts the looping animations and
 * hiding the panel ends them.
 */
#include "screens/main_menu/ui_main_menu.h"

#include "data/save/save_manager.h"
#include "engine/core/device.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "screens/common/resume_run.h"
#include "screens/common/run_flow.h"
#include "screens/common/screen_change.h"
#include "screens/endless_mode/ui_endless_mode.h"
#include "screens/game/ui_game.h"
#include "screens/handbook/ui_hand_book.h"
#include "windows/confirm/window_confirm.h"
#include "windows/difficulty_level/window_difficulty_level.h"
#include "windows/guidance/window_guidance.h"
#include "windows/player_info/window_player_info.h"
#include "windows/setting/window_setting.h"

namespace lanternfall {

void UIMainMenu::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("versionText", _versionText);
  properties.Field("tutorialBtn", _tutorialBtn);
  properties.Field("continueCom", _continueCom);
  properties.Field("startHighlight", _startHighlight);
  properties.Field("uPImg", _upImg);
  properties.Field("downImg", _downImg);
  properties.Field("light", _light);
  properties.Field("title_0", _title0);
  properties.Field("continueBattleImg", _continueBattleImg);
  properties.Field("battleImg", _battleImg);
  properties.Field("endlessImg", _endlessImg);
  properties.Field("handBookImg", _handBookImg);
  properties.Field("exitImg", _exitImg);
}

void UIMainMenu::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ContinueBtn", &UIMainMenu::OnClickContinueBtn);
  buttons.Add("@StartBtn", &UIMainMenu::OnClickStartBtn);
  buttons.Add("@TutorialBtn", &UIMainMenu::OnClickTutorialBtn);
  buttons.Add("@EndlessBtn", &UIMainMenu::OnClickEndlessBtn);
  buttons.Add("@HandBookBtn", &UIMainMenu::OnClickHandBookBtn);
  buttons.Add("@SettingBtn", &UIMainMenu::OnClickSettingBtn);
  buttons.Add("@ExitBtn", &UIMainMenu::OnClickExitBtn);
}

Task<> UIMainMenu::OnCreate() {
  _versionText->SetText("当前版本: " + Device::Current().AppVersion());
  _tutorialBtn->SetActive(!SaveManager::Instance().GameSaveData()->IsFirstEnterGame);
  _continueCom->SetActive(HasUnfinishedRun());
  // The highlight and the continue group exclude each other: with an unfinished run the group
  // shows, without one the start button is lit.
  _startHighlight->SetActive(!HasUnfinishedRun());
  return {};
}

void UIMainMenu::OnShow() {
  MusicManager::Instance().ChangeMusicAsync("MainMenuBGM", 0.5f, 1.5f);
  Sway(_downImg, -4, 2);
  Sway(_upImg, -4, 2);
  Sway(_continueBattleImg, -5, 0.2f);
  Sway(_battleImg, -5, 0.2f);
  BackAndForth(TweenX(_exitImg, 10, 1));
  Spin(_endlessImg, 15);
  Spin(_light, 40);
  Pulse(_handBookImg, 0.9f, 1);
  ShakeLoop(*_title0, 10, 1, 1);
}

// Ends the work from the panel's node downwards, so one call does for the loops that OnShow starts
// on many different images.
void UIMainMenu::StopAnimations() { GetNode().EndOwnedWorkBelow(); }

bool UIMainMenu::HasUnfinishedRun() { return SaveManager::HasUnfinishedRun(*SaveManager::Instance().SaveData()); }

void UIMainMenu::OnClickContinueBtn() {
  SaveManager::Instance().ReloadSaveData();
  // The button's visibility dates from OnCreate, so the reloaded save has the last word. Without
  // an unfinished run the click does nothing.
  if (!HasUnfinishedRun()) return;
  BehindDoors([] {
    // The run has to be prepared first, because the last call picks the screen by where that run
    // stopped.
    LevelManager::Instance().PrepareContinueRun();
    ViewDeck::Hide<UIMainMenu>();
    ViewDeck::Show<WindowPlayerInfo>();
    ShowScreenWhereRunStopped();
  });
}

void UIMainMenu::OnClickStartBtn() {
  SaveManager::Instance().ReloadSaveData();
  if (HasUnfinishedRun()) {
    // Agreeing only leads to the entry below. Nothing is discarded in this handler.
    WindowConfirmUtils::ShowConfirm("是否放弃？", "当前还有未完成的冒险\n是否放弃当前冒险并开启新冒险？",
                                    &ShowNewBattleEntry);
  } else {
    ShowNewBattleEntry();
  }
}

void UIMainMenu::ShowNewBattleEntry() {
  // At level 0 there is no difficulty to choose, so the run starts at once. From level 1 on the
  // player picks in the window.
  if (LevelManager::Instance().UnlockedDifficultyLevel() > 0) {
    ViewDeck::Show<WindowDifficultyLevel>();
  } else {
    StartRunFromMenu();
  }
}

void UIMainMenu::OnClickTutorialBtn() {
  // Runs only once the player agrees. The guidance is shown after the game screen it is to
  // accompany.
  const auto review = [] {
    BehindDoors([] {
      ViewDeck::Hide<UIMainMenu>();
      ViewDeck::Show<UIGame>();
      ViewDeck::Show<WindowGuidance>({.TutorialType = TutorialType::Review});
    });
  };
  WindowConfirmUtils::ShowConfirm("复习教程", "还想要复习一下？", review, {}, "是的", "不要");
}

void UIMainMenu::OnClickEndlessBtn() { ChangeScreen<UIMainMenu, UIEndlessMode>(); }
void UIMainMenu::OnClickHandBookBtn() { ChangeScreen<UIMainMenu, UIHandBook>(); }
void UIMainMenu::OnClickSettingBtn() { ViewDeck::Show<WindowSetting>(); }

void UIMainMenu::OnClickExitBtn() {
  WindowConfirmUtils::ShowConfirm(
      "退出游戏？", "是否退出游戏？", [] { Device::Current().Quit(); }, {}, "退出");
}

}  // namespace lanternfall
