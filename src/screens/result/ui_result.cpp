/*
 * Reports a finished run from the summary kept by LevelManager. Each time the page is shown,
 * RefreshResult picks the music, fills the headline, figures and relic list, schedules the
 * experience window and logs the run. If experience is due, the return button stays hidden until
 * that window closes. Returning to the menu cleans up the finished run and leaves the endless
 * mode. The relic buttons come from a pool and go back to it when the page hides.
 */
#include "screens/result/ui_result.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"
#include "screens/common/screen_change.h"
#include "screens/main_menu/ui_main_menu.h"
#include "services/account/tap_tap_manager.h"
#include "windows/experience/window_experience.h"

namespace lanternfall {
namespace {

// Difficulty 2, map 3 and floor 4 give "重绘2层第3阶段第4层", with the numbers coloured. An endless run
// names its mode in place of the difficulty. The mode is asked of LevelManager and not of the
// summary, so this has to run before OnClickReturnBtn switches it back.
std::string DescribeArrival(const RunSettlementState& summary) {
  const std::string adventure = LevelManager::Instance().IsEndlessMode()
                                    ? "无尽冒险"
                                    : fmt::format("重绘<color=#C500BA>{}</color>层", summary.DifficultyLevel);
  return fmt::format("{}第<color=#C500BA>{}</color>阶段第<color=#C500BA>{}</color>层", adventure,
                     summary.FinalReachedMapId, summary.FinalReachedFloorNumber);
}

}  // namespace

void UIResult::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("completedCom", _completedCom);
  properties.Field("lostCom", _lostCom);
  properties.Field("resultDesc", _resultDesc);
  properties.Field("diffUnlockDesc", _diffUnlockDesc);
  properties.Field("timeText", _timeText);
  properties.Field("arriveText", _arriveText);
  properties.Field("clickMineCount", _clickMineCount);
  properties.Field("flagCountText", _flagCountText);
  properties.Field("getBlueHeartCount", _getBlueHeartCount);
  properties.Field("getShieldCount", _getShieldCount);
  properties.Field("defeatDebuffCount", _defeatDebuffCount);
  properties.Field("coinCountText", _coinCountText);
  properties.Field("consumeCoinText", _consumeCoinText);
  properties.Field("relicList", _relicList);
  properties.Field("noRelicsCom", _noRelicsCom);
  properties.Field("returnBtn", _returnBtn);
}

void UIResult::DeclareButtons(ButtonBindings& buttons) { buttons.Add("@ReturnBtn", &UIResult::OnClickReturnBtn); }

void UIResult::RefreshResult() {
  // A reference into LevelManager, not a copy. The helpers below all read this one summary, so the
  // page and the log agree.
  const RunSettlementState& summary = LevelManager::Instance().CurrentRunSummary();
  MusicManager::Instance().ChangeMusicAsync(summary.IsRunCompleted ? "选择们" : "选择们降调", 0, 0.3f);
  RefreshHeadline(summary);
  RefreshFigures(summary);
  RefreshRelicList(summary);
  ScheduleShowExperienceWindow();
  LogGameOver(summary);
}

void UIResult::RefreshHeadline(const RunSettlementState& summary) {
  _completedCom->SetActive(summary.IsRunCompleted);
  _lostCom->SetActive(!summary.IsRunCompleted);
  _resultDesc->SetText(summary.IsRunCompleted ? "<wave><color=green>这就是结局？</color>"
                                              : "<wave><color=red>这不应该是我的结局....</color>");
  _diffUnlockDesc->SetActive(summary.DidUnlockDifficultyLevel);
  // Written even when nothing was unlocked, as the line above already decides whether it is seen.
  _diffUnlockDesc->SetText(fmt::format("<wave>重绘{}层 已解锁", summary.UnlockedDifficultyLevelAfterRun));
}

void UIResult::RefreshFigures(const RunSettlementState& summary) {
  _timeText->SetText(FormatDuration(summary.RunElapsedSeconds));
  _arriveText->SetText(DescribeArrival(summary));
  _clickMineCount->SetText(std::to_string(summary.BombHitCount));
  _flagCountText->SetText(std::to_string(summary.TotalFlagsPlaced));
  _getBlueHeartCount->SetText(std::to_string(summary.TotalBlueHpGained));
  _getShieldCount->SetText(std::to_string(summary.TotalShieldGained));
  _defeatDebuffCount->SetText(std::to_string(summary.TotalDefeatedDebuffCount));
  _coinCountText->SetText(std::to_string(summary.TotalCoinsGained));
  _consumeCoinText->SetText(std::to_string(summary.TotalCoinsSpent));
}

std::string UIResult::FormatDuration(int totalSeconds) {
  const int seconds = std::max(totalSeconds, 0);
  // 3723 seconds give 01:02:03. Hours wrap at 24, so 90000 seconds, or 25 hours, give 01:00:00. A
  // negative time was raised to zero above and gives 00:00:00.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void UIResult::RefreshRelicList(const RunSettlementState& summary) {
  // The page can be refreshed more than once, so the buttons of the last time go back to the pool
  // before new ones are taken.
  RecycleAll(_relicButtons);
  for (const int relicId : summary.HeldRelicIds) {
    // The upgrade state is handed over from the summary, so each button shows the relic as the
    // run's record has it.
    _relicButtons.emplace_back(
        PoolManager::Instance().GetUIObj<RelicBtn>(RelicBtn::Path, _relicList,
                                                   {.ItemId = relicId,
                                                    .HasUpgradeStateOverride = true,
                                                    .IsUpgraded = Contains(summary.UpgradedRelicIds, relicId)}));
  }
  _noRelicsCom->SetActive(_relicButtons.empty());
}

// Sends two events, one for the run and one for the settings it ended with. It is called from each
// refresh, so showing the page again logs again.
void UIResult::LogGameOver(const RunSettlementState& summary) {
  TapTapManager& analytics = TapTapManager::Instance();
  analytics.LogEvent("GameOver", {{"#is_run_completed_v2", summary.IsRunCompleted ? 1 : 0},
                                  {"#difficulty_level_v2", summary.DifficultyLevel},
                                  {"#final_reached_map_id_v2", summary.FinalReachedMapId},
                                  {"#final_reached_floor_number_v2", summary.FinalReachedFloorNumber},
                                  {"#run_elapsed_seconds_v2", summary.RunElapsedSeconds},
                                  {"#bomb_hit_count_v2", summary.BombHitCount},
                                  {"#total_flags_placed_v2", summary.TotalFlagsPlaced},
                                  {"#total_blue_hp_gained_v2", summary.TotalBlueHpGained},
                                  {"#total_shield_gained_v2", summary.TotalShieldGained},
                                  {"#total_defeated_debuff_count_v2", summary.TotalDefeatedDebuffCount},
                                  {"#total_coins_gained_v2", summary.TotalCoinsGained},
                                  {"#total_coins_spent_v2", summary.TotalCoinsSpent},
                                  {"#boss_id_v2", summary.BossId},
                                  {"#boss_name_v2", summary.BossName},
                                  {"#relics_v3", TapTapManager::ToNumberArray(summary.HeldRelicIds)},
                                  {"#upgraded_relics_v3", TapTapManager::ToNumberArray(summary.UpgradedRelicIds)}});

  const auto& settings = SaveManager::Instance().GameSettingData();
  analytics.LogEvent("GameOverSettingMode",
                     {{"#health_value_display_mode_v2", static_cast<int>(settings->HealthValueDisplayMode)},
                      {"#grid_click_input_mode_v2", static_cast<int>(settings->GridClickInputMode)}});
}

bool UIResult::ShouldShowExperienceWindow() {
  const ExperienceSettlementResult& settlement = LevelManager::Instance().LastExperienceSettlement();
  // The lower of the two levels is compared, so the climb to the top still counts: with a maximum
  // of 10, going from 9 to 10 opens the window, while starting and ending at 10 does not. A run
  // that gained nothing never opens it.
  return settlement.GainedExp > 0 &&
         std::min(settlement.BeforeLevel, settlement.AfterLevel) < TBHelper::GetMaxExperienceLevel();
}

void UIResult::ScheduleShowExperienceWindow() {
  // Drops a window still pending from an earlier refresh, so that at most one is scheduled.
  _showExperienceTween.Kill();
  if (!ShouldShowExperienceWindow()) return;
  // Hidden only once the window is certain to be scheduled. From here on ShowReturnBtn, called
  // when the window closes, is what brings the button back.
  _returnBtn->SetActive(false);
  const auto showExperience = [this] {
    ViewDeck::Show<WindowExperience>({.OnClosed = {this, &UIResult::ShowReturnBtn}});
  };
  // Kept in a field so that IsExperienceDue can tell whether the window is still to come, and so
  // that the next refresh can cancel it.
  _showExperienceTween = DelayedCall(*this, ExperienceDelay, showExperience).SetRealTime();
}

void UIResult::ShowReturnBtn() {
  // Activated before the pop, which animates the button into view.
  _returnBtn->SetActive(true);
  PopIn(_returnBtn, ReturnBtnPopDuration);
}

void UIResult::OnClickReturnBtn() {
  ChangeScreen<UIResult, UIMainMenu>([] {
    LevelManager& level = LevelManager::Instance();
    // The cleanup comes before the change of mode, so it still finds the mode the run was played
    // in.
    level.CompleteGameOverCleanup();
    if (level.IsEndlessMode()) level.EnterNormalRunMode();
  });
}

}  // namespace lanternfall
