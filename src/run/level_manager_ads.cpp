/*
 * Limits the rewarded videos of a run and handles the revive offered after a death. Counts live in
 * an ad record chosen by game mode, and EnsureCurrentAdRunSaveDataPrepared fills in absent
 * placements before they are read or spent. For a revive, HandleBattleDeath marks the death and
 * opens the offer through _isReviveOfferOpen. CompleteAdReviveAfterTip or GiveUpAdRevive then
 * answers it, and whichever comes first closes the flag, so the other does nothing.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "board/game_controller.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "run/level_manager.h"
#include "run/run_presenter.h"
#include "services/account/tap_tap_manager.h"
#include "services/gm_tool_settings.h"

namespace lanternfall {

AdPlacementType LevelManager::CurrentReviveAdPlacement() const {
  return IsEndlessMode() ? AdPlacementType::EndlessRevive : AdPlacementType::NormalRevive;
}

AdPlacementType LevelManager::CurrentRelicUpgradeAdPlacement() const {
  return IsEndlessMode() ? AdPlacementType::EndlessFreeRelicUpgrade : AdPlacementType::NormalFreeRelicUpgrade;
}

AdPlacementType LevelManager::CurrentRefreshShopAdPlacement() const {
  return IsEndlessMode() ? AdPlacementType::EndlessRefreshShop : AdPlacementType::NormalRefreshShop;
}

AdPlacementType LevelManager::CurrentFreeShopGoodsAdPlacement() const {
  return IsEndlessMode() ? AdPlacementType::EndlessFreeShopGoods : AdPlacementType::NormalFreeShopGoods;
}

AdPlacementType LevelManager::CurrentDoubleSpoilsAdPlacement() const {
  return IsEndlessMode() ? AdPlacementType::EndlessDoubleSpoils : AdPlacementType::NormalDoubleSpoils;
}

AdPlacementType LevelManager::CurrentRestoreLightAdPlacement() const {
  return IsEndlessMode() ? AdPlacementType::EndlessRestoreLight : AdPlacementType::NormalRestoreLight;
}

// Uses. They have a file of their own, so a spent video stays spent when the run rolls back.

AdRunSaveData& LevelManager::EnsureCurrentAdRunSaveDataPrepared() {
  AdRunSaveData& record = *SaveManager::Instance().GetAdRunSaveData(IsEndlessMode());
  const size_t knownCount = record.RemainCounts.size();
  for (const AdPlacementType placement : AllAdPlacements) {
    // Counts are saved under the enum's number, so renumbering AdPlacementType would attach stored
    // counts to other placements.
    const int key = static_cast<int>(placement);
    if (!record.RemainCounts.Contains(key)) record.RemainCounts[key] = GetAdPlacementMaxCount(placement);
  }
  // A larger size means at least one placement was new. Existing counts, including 0, are kept, so
  // a spent placement is not refilled, and a complete record causes no write.
  if (record.RemainCounts.size() != knownCount) SaveManager::Instance().SaveAdRunSaveData(IsEndlessMode());
  return record;
}

int LevelManager::GetAdPlacementMaxCount(AdPlacementType placement) const {
  return TBHelper::GetAdPlacementMaxCount(placement);
}

int LevelManager::GetAdPlacementRemainCount(AdPlacementType placement) {
  return std::max(EnsureCurrentAdRunSaveDataPrepared().RemainCounts.At(static_cast<int>(placement)), 0);
}

bool LevelManager::GMShouldHideAds() {
  const auto settings = GMToolSettings::Current();
  return settings && settings->ShouldHideAds();
}

bool LevelManager::ShouldShowAdButton(AdPlacementType placement) {
  return !GMShouldHideAds() && GetAdPlacementRemainCount(placement) > 0;
}

// Spends one use and saves it before the event is logged. With 1 left the call stores 0 and
// returns true; the next one returns false and logs nothing.
bool LevelManager::TryConsumeAdPlacement(AdPlacementType placement) {
  int& remaining = EnsureCurrentAdRunSaveDataPrepared().RemainCounts[static_cast<int>(placement)];
  if (remaining <= 0) return false;
  --remaining;
  SaveManager::Instance().SaveAdRunSaveData(IsEndlessMode());
  TapTapManager::Instance().LogEvent("WatchAd", {{"#ad_placement_v2", std::string(AdPlacementName(placement))}});
  return true;
}

// The revive

// Saved before the offer, so that closing the app does not undo the death.
void LevelManager::MarkCurrentRunDiedForAdRevive() {
  EnsureCurrentAdRunSaveDataPrepared().HasDiedInRun = true;
  SaveManager::Instance().SaveAdRunSaveData(IsEndlessMode());
}

void LevelManager::CompleteAdReviveAfterTip(AdPlacementType placement) {
  // Closes the offer while testing it, so a repeated callback cannot spend a second video or
  // revive twice.
  if (!std::exchange(_isReviveOfferOpen, false)) return;
  if (!TryConsumeAdPlacement(placement)) return GameLose();
  // Undoes MarkCurrentRunDiedForAdRevive once the use is spent; otherwise the saved record would
  // still say the player had died.
  EnsureCurrentAdRunSaveDataPrepared().HasDiedInRun = false;
  SaveManager::Instance().SaveAdRunSaveData(IsEndlessMode());
  SetHp(1);
  if (_gameController) _gameController->ContinueAfterAdRevive();
  Presenter().HideAdReviveDeathMask();
}

void LevelManager::GiveUpAdRevive() {
  if (_isReviveOfferOpen) GameLose();
}

}  // namespace lanternfall
