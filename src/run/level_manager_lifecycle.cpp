/*
 * Carries a run through starting, continuing, leaving and wiping. Starting and continuing first
 * enter normal mode, which decides the save record that CurrentRunSaveData gives, then drop the
 * runtime state of battle, buffs, relics and light, and then fill it again from table values or
 * from the stored record. Two kinds of state are kept apart: transient state held by the managers
 * and the scene, and the run's record, which survives leaving. The working summary
 * _currentRunSummary is shared by these steps, so it has to be reset before the steps that add to
 * it.
 */
#include "board/bosses/boss_manager.h"
#include "board/camera_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/light/light_manager.h"
#include "effects/relics/relic_manager.h"
#include "framework/random/random_utils.h"
#include "framework/util/time_utils.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "services/account/tap_tap_manager.h"
#include "services/gm_tool_settings.h"

namespace lanternfall {
namespace {

// Leaves a player who owns nothing and stands on no node.
void ResetPlayerRecord(SaveData& record, int hp, int maxHp) {
  // Node id and node type use -1 for "none", because 0 and above count as a saved node when the
  // route is restored.
  record.PendingSpoils.reset();
  record.PendingNewMapEnteredAfterSpoilsTrigger = false;
  record.ActiveNewRouteNodeId = -1;
  record.ActiveNewRouteNodeType = -1;
  record.ActiveNewRouteBattleLightValue = -1;
  record.ContinueRunTargetId = static_cast<int>(ContinueRunTarget::RouteMap);
  record.PlayerHp = hp;
  record.PlayerMaxHp = maxHp;
  record.PlayerBlueHp = 0;
  record.PlayerShield = 0;
  record.PlayerItems.clear();
  record.PlayerRelics.clear();
  record.RelicStates.clear();
  record.CurrentRelicUpgradeCost = RelicManager::Instance().EffectiveBaseRelicUpgradeCost();
  record.CurrentRunMapLightMaxBonus = 0;
  record.CurrentRunExchangedRelicIds.clear();
  record.CurrentRunAppearedEventIds.clear();
  // Set here, ahead of PrepareInitialRewardSelection in StartNewRun, so whatever that later step
  // stores in the flag is not overwritten.
  record.IsInitialRewardSelectionCompleted = true;
}

// The coins are written straight into the map, after the reset that empties it. That skips AddItem
// and with it the broadcast and the summary total, so a caller that wants them counted must add
// them itself, as InitPlayerData does.
void FillStartingPlayerRecord(SaveData& record) {
  ResetPlayerRecord(record, TBHelper::GetPlayerInitHp(), TBHelper::GetPlayerInitMaxHp());
  record.PlayerItems[TBHelper::GetCoinItemId()] = TBHelper::GetPlayerInitCoin();
}

}  // namespace

// Starting

void LevelManager::StartNewRun(int selectedDifficultyLevel) {
  // The order matters. The summary is emptied before InitPlayerData and the boss choice write to
  // it. InitPlayerData comes before the light, the boss and the relics, because it zeroes the
  // light bonus and the boss id and empties the relic list. The map is generated after the relics
  // are given, since generating it triggers the relics that act on a prepared map. Saving comes
  // last so that one write holds all of it.
  EnterNormalRunMode();
  SetCurrentDifficultyLevel(selectedDifficultyLevel);
  SaveManager::Instance().InitializeAdRunSaveData(false);
  ResetTransientGameplayState();
  ApplyGMToolStartDifficulty();
  RefreshDifficultyRuntime();
  ResetRunSummaryForNewRun();
  PrepareNewRunSeed();
  InitPlayerData();
  ResetCurrentMapLight();
  SelectRandomBossForCurrentRun();
  ClearNewRouteProgressData();
  ResetMapScopedState();
  AddItem(DefaultRelicId);
  ApplyInitialGMToolRelics();
  DifficultyManager::Instance().TriggerApplyInitialRelics();
  GenerateNewFloorMap();
  PrepareInitialRewardSelection();
  PersistSaveData();
  TapTapManager::Instance().LogEvent("StartNewRun", {{"#difficulty_level_v2", CurrentRunDifficultyLevel()}});
}

void LevelManager::ResetRunSummaryForNewRun() {
  _currentRunSummary = {};
  // Reads the active difficulty, so the difficulty has to be settled and refreshed before this
  // call.
  _currentRunSummary.DifficultyLevel = GetActiveDifficultyLevel();
  _currentRunSummary.RunStartTimestamp = TimeUtils::GetCurrentTimestamp();
  // The record gets its copy now. Later changes to the working summary reach it through
  // SyncRunSummaryToSaveData, which PersistSaveData calls.
  CurrentRunSaveData().CurrentRunSummary = _currentRunSummary;
}

void LevelManager::InitPlayerData() {
  _currentSpoils.clear();
  SaveData& record = CurrentRunSaveData();
  FillStartingPlayerRecord(record);
  record.CurrentMapId = 1;
  record.CurrentBossId = 0;
  // The starting coins bypassed AddItem, so they are counted here: a start with 50 coins gives a
  // fresh summary a total of 50.
  _currentRunSummary.TotalCoinsGained += Coins();
}

// Unlike InitPlayerData it leaves map id, boss id and summary alone. SyncRelics follows the
// emptied relic list, so that the relic runtime is matched to it.
void LevelManager::InitTutorialPlayerData() {
  _currentSpoils.clear();
  FillStartingPlayerRecord(CurrentRunSaveData());
  RelicManager::Instance().SyncRelics();
}

// With no bosses in the table the run gets id 0, which SetCurrentBoss stores with an empty name.
// The boss runtime is reset in both cases, after the new id is in place.
void LevelManager::SelectRandomBossForCurrentRun() {
  const std::vector<int>& bossIds = TBHelper::GetBossIds();
  if (bossIds.empty()) {
    SetCurrentBoss(0);
  } else {
    SetCurrentBoss(RandomUtils::RandomSelect(bossIds));
    Log::Info("[LevelManager] Selected random BossId {} for current run.", CurrentBossId());
  }
  BossManager::Instance().ResetRuntimeState();
}

// Record and summary both hold the boss id, so changing it through here keeps them equal.
void LevelManager::SetCurrentBoss(int bossId) {
  CurrentRunSaveData().CurrentBossId = bossId;
  _currentRunSummary.BossId = bossId;
  _currentRunSummary.BossName = bossId > 0 ? TBHelper::GetBossName(bossId) : "";
}

// Runs after the default relic is added. A relic listed twice, or one already owned, does no harm:
// AddItem returns early for it. Ids of 0 or below are skipped as empty entries.
void LevelManager::ApplyInitialGMToolRelics() {
  const auto settings = GMToolSettings::Current();
  if (!settings || !settings->AddExtraRelics) return;
  for (const int relicId : settings->ExtraRelicIds) {
    if (relicId > 0) AddItem(relicId);
  }
}

// Continuing and leaving

void LevelManager::PrepareContinueRun() {
  // The record is loaded again after the reset, so anything the reset altered in memory is
  // replaced by what was stored. Light and difficulty are refreshed after that, because the reset
  // cleared their managers, and before the route is resumed, because building the map asks the
  // difficulty for its node counts.
  EnterNormalRunMode();
  ResetTransientGameplayState();
  ReloadSaveData();
  RefreshLightRuntime();
  RefreshDifficultyRuntime();
  ResumeSavedRoute();
  TapTapManager::Instance().LogEvent("ContinueRun", {{"#difficulty_level_v2", CurrentRunDifficultyLevel()}});
}

// The map must exist before the active node is restored, since that step reads it through value(),
// which throws when empty. Relics are synced before they are told that the map is ready, because
// the reset emptied their runtime, and their extra-reward marks are not part of the save.
void LevelManager::ResumeSavedRoute() {
  LoadNewFloorMap();
  RestoreActiveNewRouteNodeFromSaveData();
  LoadPendingSpoils();
  RelicManager::Instance().SyncRelics();
  RelicManager::Instance().TriggerNewRouteMapPrepared();
  BossManager::Instance().SyncBoss();
}

void LevelManager::ReturnToMainMenuFromRun() {
  // The relics, buffs and health for the log are read first: the reset clears the managers, and
  // entering normal mode can switch to another record when an endless run is being left.
  if (GuidanceManager::Instance().IsTutorialActive()) GuidanceManager::Instance().StopTutorial();
  const std::vector<int> relicIds = RelicManager::Instance().ActiveRelics().Keys();
  const std::vector<int> buffIds = BuffManager::Instance().CurrentBuffIds();
  const int hp = PlayerHp();

  ResetTransientGameplayState();
  EnterNormalRunMode();
  TapTapManager::Instance().LogEvent("ReturnToMainMenu", {{"#difficulty_level_v2", CurrentRunDifficultyLevel()},
                                                          {"#relics_v3", TapTapManager::ToNumberArray(relicIds)},
                                                          {"#buffs_v3", TapTapManager::ToNumberArray(buffIds)},
                                                          {"#player_hp_v2", hp}});
}

// Resetting

void LevelManager::ResetTransientGameplayState() {
  if (_gameController) _gameController->AbortCurrentBattleRuntime();
  CloseBattle();
  ResetBombCounter();
  BuffManager::Instance().ResetRuntimeState();
  DifficultyManager::Instance().ResetRuntimeState();
  LightManager::Instance().ResetRuntimeState();
  EndlessSufferingManager::Instance().ResetRuntimeState();
  EndlessTrialManager::Instance().ResetRuntimeState();
  RelicManager::Instance().ResetRuntimeState();
  BossManager::Instance().ResetRuntimeState();
  ClearPendingAdFreeShopPurchase();
  // A delayed light change of the old run must not be flushed later, as it would be announced as a
  // difference from a value the next run never had.
  _pendingLightChangedPreviousValue.reset();
  RecycleBattleSceneObjects();
  ClearActiveNewRouteNodeRuntime();
}

void LevelManager::RecycleBattleSceneObjects() {
  if (_mapCreator) _mapCreator->RecycleMap();
  CameraManager::Instance().ResetRuntimeView();
}

// Shop lists exist both as members and in the record, and both are emptied so neither can refill
// the other. Map ids of a normal run start at 1, so a shop state map id of 0 belongs to none of
// them.
void LevelManager::ResetMapScopedState() {
  _currentShopRelics.clear();
  _currentShopItems.clear();
  SaveData& record = CurrentRunSaveData();
  record.CurrentMapShopRelics.clear();
  record.CurrentMapShopItems.clear();
  record.CurrentMapShopRefreshCount = 0;
  record.CurrentMapShopStateMapId = 0;
  record.CurrentMapBarRestUsed = false;
  record.CurrentMapBarGoodRestUsed = false;
  RelicManager::Instance().ResetUpgradeCost();
}

// Ending

void LevelManager::ClearRunProgressData() {
  // Maximum health is already 0 when the record is saved, so HasRunInProgress is false and the
  // sync adds no more play time. The mode is left unchanged, so the matching ad-run data is
  // cleared for it.
  SetCurrentMapId(1);
  ClearNewRouteProgressData();
  ResetMapScopedState();
  ResetCurrentRunDifficulty();
  ClearPlayerData();
  PersistSaveData();
  SaveManager::Instance().ClearAdRunSaveData(IsEndlessMode());
}

// The seed stays. With no maximum health the run no longer counts as in progress.
void LevelManager::ClearPlayerData() {
  _currentSpoils.clear();
  ResetPlayerRecord(CurrentRunSaveData(), 0, 0);
  CurrentRunSaveData().CurrentBossId = 0;
}

// Clears the counters and the scene but does not wipe or save the record; ClearRunProgressData
// does that.
void LevelManager::CompleteGameOverCleanup() {
  ResetBombCounter();
  RecycleBattleSceneObjects();
}

}  // namespace lanternfall
