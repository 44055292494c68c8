/*
 * Runs the battle half of the HUD: the clock, the mine and flag counters, what the debuffs hide,
 * and what a tap means. StartBattleHud sets _isBattleHudActive before its refreshes because the
 * tap switch reads that flag, and EndBattle clears it so that a later debuff refresh leaves the
 * counters alone. The chosen tap mode is held in _gridClickActionMode and in the save: an accepted
 * change writes both, and the start of a battle reads the save back.
 */
#include <fmt/core.h>

#include <string>

#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "data/save/save_manager.h"
#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "screens/widgets/buff_icons.h"
#include "windows/player_info/boss_display.h"
#include "windows/player_info/click_action_switch.h"
#include "windows/player_info/health_row.h"
#include "windows/player_info/hud_column.h"
#include "windows/player_info/light_display.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

bool IsSwitchInputMode() {
  return SaveManager::Instance().GetGridClickInputMode() == GridClickInputMode::ClickMeaningSwitch;
}

void SetPlaying(ParticleSystem& effect, bool isPlaying) { isPlaying ? effect.Play() : effect.StopAndClear(); }

}  // namespace

void WindowPlayerInfo::StartBattleHud() {
  _isBattleHudActive = true;
  _timeCom->SetActive(true);
  RefreshBoomNum();
  ApplyBattleHudBuffState();
  _lightDisplay->SetBattleLightButtonHidden(true);
  ResetGridClickActionMode();
  // A clock that is already running is kept, so a repeated call does not set the time back. After
  // StopTimer a new task counts from zero.
  if (!_timer.IsRunning()) _timer = RunTimer();
}

void WindowPlayerInfo::EndBattle() {
  // The exchange clears the flag and returns its old value, so a second call ends here.
  if (!std::exchange(_isBattleHudActive, false)) return;
  for (const Handle<Node>& counter : {_timeCom, _boomCount, _flagCount}) counter->SetActive(false);
  SetHiddenByDebuffs(false, false);
  _lightDisplay->SetBattleLightButtonHidden(false);
  _clickChangeCom->Hide();
  _bossDisplay->Hide();
}

// Counters

Task<> WindowPlayerInfo::RunTimer() {
  // Starting at -1 makes the first pass write the text, whatever the time. After that the text is
  // built again only when the whole second changes: 75.4 gives 75, shown as 01:15, and stays until
  // 76.
  int shownSeconds = -1;
  for (float elapsed = Time::DeltaTime();; elapsed += Time::DeltaTime()) {
    if (const auto seconds = static_cast<int>(elapsed); seconds != std::exchange(shownSeconds, seconds))
      _timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    co_await NextFrame();
  }
}

void WindowPlayerInfo::RefreshBoomNum() {
  _boomNumText->SetText(std::to_string(LevelManager::Instance().RemainingBombs()));
}

void WindowPlayerInfo::OnBuffFlagLimitChanged(const BuffFlagLimitChangedArgs& args) {
  if (args.IsActive) _flagNumText->SetText(fmt::format("x{}", args.RemainingFlagCount));
}

// Debuffs

void WindowPlayerInfo::ApplyBattleHudBuffState() {
  const BuffManager& buffs = BuffManager::Instance();
  _boomCount->SetActive(!buffs.ShouldHideBattleBoomCount());
  _flagCount->SetActive(buffs.HasFlagCountLimit());
  SetHiddenByDebuffs(buffs.ShouldHideBattleBoomCount(), buffs.ShouldHideBattleHealthInfo());
}

void WindowPlayerInfo::SetHiddenByDebuffs(bool areMinesHidden, bool isHealthHidden) {
  // Each effect plays exactly while its number is hidden, so passing false twice brings the plain
  // HUD back.
  SetPlaying(*_boomEffect, areMinesHidden);
  SetPlaying(*_healthEffect, isHealthHidden);
  _healthRow->SetHealthInfoVisible(!isHealthHidden);
}

void WindowPlayerInfo::RefreshDebuff() {
  RecycleAll(_buffs);
  _buffs = ListCurrentBuffs<BuffBtn>(_buffList->Content());
  _buffList->SetCount(static_cast<int>(_buffs.size()));
  _bossDisplay->RefreshBossInfo();
  // Outside a battle this must be skipped, as it would switch the mine counter back on.
  if (_isBattleHudActive) ApplyBattleHudBuffState();
}

void WindowPlayerInfo::ClearDebuff() {
  RecycleAll(_buffs);
  _buffList->Reset();
}

// What a tap means

GridClickActionMode WindowPlayerInfo::GetGridClickActionMode() const {
  const auto controller = LevelManager::Instance().GameController();
  // Without a controller the selected mode is returned as it is.
  return controller && controller->IsFirstClick() ? GridClickActionMode::Reveal : _gridClickActionMode;
}

void WindowPlayerInfo::SetGridClickActionMode(GridClickActionMode mode) {
  // In the other input mode the saved choice stays untouched.
  if (!IsSwitchInputMode()) return;
  _gridClickActionMode = mode;
  SaveManager::Instance().SetGridClickActionMode(mode);
  RefreshClickChangeCom();
}

void WindowPlayerInfo::ResetGridClickActionMode() {
  if (IsSwitchInputMode()) _gridClickActionMode = SaveManager::Instance().GetGridClickActionMode();
  RefreshClickChangeCom();
}

void WindowPlayerInfo::BeginTemporaryGridClickActionMode(GridClickActionMode mode) {
  if (IsSwitchInputMode()) _clickChangeCom->ShowTemporary(mode);
}

void WindowPlayerInfo::RefreshClickChangeCom() {
  if (_isBattleHudActive && !GuidanceManager::Instance().IsTutorialBattle() && IsSwitchInputMode()) {
    _clickChangeCom->Show(_gridClickActionMode);
  } else {
    _clickChangeCom->Hide();
  }
}

}  // namespace lanternfall
