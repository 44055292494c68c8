/*
 * Takes the player out of a battle or a run. A win or a loss first shuts the battle HUD down
 * through LeaveBattle, then darkens _blockMask and moves on when the fade completes. The revive
 * offer uses the same mask, and _isEndingBattle marks when an ending has claimed it.
 */
#include "engine/tween/tweens.h"
#include "framework/audio/music_manager.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "screens/common/run_flow.h"
#include "screens/common/screen_change.h"
#include "screens/dialogue/ui_dialogue.h"
#include "screens/endless_mode/ui_endless_mode.h"
#include "screens/game/ui_game.h"
#include "screens/main_menu/ui_main_menu.h"
#include "screens/spoils/ui_spoils.h"
#include "windows/confirm/window_confirm.h"
#include "windows/player_info/health_row.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

void HideRunScreens() {
  if (const Handle<UIBase> panel = ViewDeck::CurrentPanel()) ViewDeck::Hide(panel->GetType());
  ViewDeck::Hide<WindowPlayerInfo>();
}

void ShowClosingDialogue() {
  LevelManager::Instance().CleanupBattleSceneForRewards();
  HideRunScreens();
  ViewDeck::Show<UIDialogue>(UIDialogueData::Closing());
}

void LeaveRun() {
  // The mode is read before the run is left, because it decides which menu is shown afterwards.
  const bool isEndless = LevelManager::Instance().IsEndlessMode();
  LevelManager::Instance().ReturnToMainMenuFromRun();
  HideRunScreens();
  ViewDeck::Show(isEndless ? UIType::Of<UIEndlessMode>() : UIType::Of<UIMainMenu>());
}

}  // namespace

void WindowPlayerInfo::ShowAdReviveWindowAfterDeathMask(Action onComplete) {
  // An unfinished fade-out would pull the alpha back towards 0 and switch the mask off when it
  // completed.
  KillTweens(_blockMask);
  _blockMask->SetActive(true);
  _blockMask->SetAlpha(0);
  TweenAlpha(_blockMask, 0.5f, 0.5f).OnComplete(std::move(onComplete));
}

void WindowPlayerInfo::HideAdReviveDeathMask() {
  // A revive can win the battle on the spot, and then the mask belongs to the win.
  if (_isEndingBattle) return;
  KillTweens(_blockMask);
  // The mask must end up inactive and not just clear, since the exit button refuses to leave while
  // it is active.
  TweenAlpha(_blockMask, 0, 0.2f).SetEase(Ease::InQuad).OnComplete([this] { _blockMask->SetActive(false); });
}

void WindowPlayerInfo::OnGameWin(const GameWinArgs& args) {
  LeaveBattle();
  RefreshMapFloorText();
  // A tutorial battle gets no sound, mask or spoils from here, though its HUD has already been
  // shut down above.
  if (GuidanceManager::Instance().IsTutorialBattle()) return;
  MusicManager::Instance().PlayOnceShotSound("游戏胜利");
  if (args.IsRunCompleted) {
    DimForEnding(0.7f, 1.5f).OnComplete([] { BehindDoors([] { ShowClosingDialogue(); }); });
  } else {
    DimForEnding(0.4f, 1).OnComplete([this] { BehindDoors({this, &WindowPlayerInfo::ShowSpoils}); });
  }
}

void WindowPlayerInfo::OnGameLose() {
  LeaveBattle();
  _healthRow->ForgetPendingCoinEffects();
  DimForEnding(0.7f, 0.8f).OnComplete([] { ShowResultAfterClock(); });
}

void WindowPlayerInfo::LeaveBattle() {
  EndBattle();
  StopTimer();
  ClearDebuff();
}

Tween WindowPlayerInfo::DimForEnding(float alpha, float duration) {
  _isEndingBattle = true;
  // The alpha is not reset, so a loss after a revive offer darkens on from 0.5 to 0.7 without a
  // flash.
  KillTweens(_blockMask);
  _blockMask->SetActive(true);
  return TweenAlpha(_blockMask, alpha, duration);
}

void WindowPlayerInfo::ShowSpoils() {
  // The mask is given up here, so the next revive offer can fade it out again.
  _isEndingBattle = false;
  _blockMask->SetAlpha(0);
  _blockMask->SetActive(false);
  LevelManager::Instance().CleanupBattleSceneForRewards();
  ViewDeck::Hide<UIGame>();
  ViewDeck::Show<UISpoils>();
}

void WindowPlayerInfo::OnClickExitBtn() {
  if (LevelManager::Instance().IsUiExitBlocked()) return;
  // An explosion under way may end the battle while the question is open, and then there is no leaving.
  const Action leave(this, [this] {
    if (!_blockMask->IsActiveSelf()) BehindDoors([] { LeaveRun(); });
  });
  WindowConfirmUtils::ShowConfirm(
      "临阵脱逃？", "当前冒险尚未完成\n是否放弃当前冒险并返回主菜单？\n\n(未完成的冒险可在主菜单继续进行)", leave, {},
      "退出", "取消");
}

}  // namespace lanternfall
