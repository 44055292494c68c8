/*
 * Carries a battle from setup through win, death or loss to the settled run. StartNewRouteBattle
 * works out the level, board size and mine count, syncs the boss, draws buffs and builds the map.
 * GameWin pays out, completes the node and either saves the run or closes it, while
 * HandleBattleDeath may hold GameLose back behind a revive offer. Both endings fill
 * _currentRunSummary before RecordFinishedRun uses it, and both send a tutorial battle down a
 * separate path that records nothing.
 */
#include <algorithm>

#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"
#include "run/run_presenter.h"
#include "run/tutorial/guidance_manager.h"
#include "services/account/tap_tap_manager.h"
#include "services/gm_tool_settings.h"

namespace lanternfall {
namespace {

void ApplyGMToolExtraBuffs() {
  const auto settings = GMToolSettings::Current();
  if (!settings || !settings->AddExtraBuffs) return;
  for (const int buffId : settings->ExtraBuffIds) {
    if (buffId > 0) BuffManager::Instance().DebugAddBuff(buffId);
  }
}

void LiftRelicSeals() {
  for (const auto& [relicId, relic] : RelicManager::Instance().ActiveRelics()) relic->SetUpgradeSealed(false);
}

void LogCursedBattle(const std::string& eventName, const std::vector<int>& buffIds) {
  if (buffIds.empty()) return;
  TapTapManager::Instance().LogEvent(eventName, {{"#buffs_v3", TapTapManager::ToNumberArray(buffIds)}});
}

}  // namespace

// Setting up

int LevelManager::GetCurrentBattleLevel(NodeType nodeType) {
  // Normal runs roll a level from the route table's range, while endless maps read a fixed one
  // from their floor. There, node types other than Boss and SpecialBattle fall through to
  // NormalBattleLevel.
  if (!IsEndlessMode()) return GetNewRouteBattleDifficultyFromRouteTable(nodeType);
  const TB_EndlessMapFloor& floor = GetCurrentEndlessMapFloor();
  if (nodeType == NodeType::Boss) return floor.BossBattleLevel;
  return nodeType == NodeType::SpecialBattle ? floor.EliteBattleLevel : floor.NormalBattleLevel;
}

int LevelManager::GetNewRouteBattleDifficultyFromRouteTable(NodeType nodeType) {
  const IntRange levels = TBHelper::GetMapNodeDifficulty(CurrentRouteMapFloor(), nodeType);
  return CreateNewRouteActiveNodeRandom(LevelSeedUsage::NewRouteBattleDifficulty).RandomInt(levels.Min, levels.Max);
}

int LevelManager::CurrentBossId() const { return CurrentRunSaveData().CurrentBossId; }

int LevelManager::GetCurrentBossIdForBattle() {
  if (IsEndlessMode()) {
    // Endless maps without a special boss report 0, whatever id the record holds. On the others
    // the boss is ensured first, because the id is read from the record afterwards.
    if (!IsEndlessSpecialBossMap()) return 0;
    EnsureEndlessBossForCurrentMap();
  }
  return CurrentBossId();
}

void LevelManager::StartNewRouteBattle() {
  ResetEndlessTrialBattleRuntime();
  const int level = GetCurrentBattleLevel(_activeNewRouteNodeType);
  DifficultyManager& difficulty = DifficultyManager::Instance();
  EndlessSufferingManager& sufferings = EndlessSufferingManager::Instance();
  const int width = sufferings.ModifyMapScale(difficulty.TriggerModifyMapWidth(TBHelper::GetLevelWidth(level)));
  const int height = sufferings.ModifyMapScale(difficulty.TriggerModifyMapHeight(TBHelper::GetLevelHeight(level)));
  const int mines = sufferings.ModifyMineCount(difficulty.TriggerModifyMineCount(TBHelper::GetLevelMineCount(level)));

  BossManager::Instance().SyncBoss();
  DrawBattleBuffs(level);
  BuildBoard(width, height, mines);
}

void LevelManager::DrawBattleBuffs(int level) {
  BuffManager& buffs = BuffManager::Instance();
  if (HasActiveNewRouteNode(NodeType::Boss) || HasActiveNewRouteNode(NodeType::SpecialBattle)) {
    SeededRandom random = CreateNewRouteActiveNodeRandom(LevelSeedUsage::BuffEntry);
    buffs.RefreshBuffs(CurrentBuffMapFloor(), level, random);
    buffs.TriggerModifyBattleBuffs(random);
  }
  // The extras go in after the draw and its modifiers but before the finalizing trigger, so they
  // are in place when it runs. Both steps also apply to battles that draw no buffs.
  ApplyGMToolExtraBuffs();
  // A second generator keeps the effect rolls independent of how many numbers the buff draw took.
  SeededRandom effectRandom = CreateNewRouteActiveNodeRandom(LevelSeedUsage::BattleBuffEffect);
  buffs.TriggerBattleBuffsFinalized(effectRandom);
}

void LevelManager::BuildBoard(int width, int height, int mineCount) {
  _mapCreator->SetDimensions(width, height);
  _gameController->SetMineCount(mineCount);
  _mapCreator->CreateMap();
}

// The tutorial borrows the run record and never saves it.
void LevelManager::StartTutorialBattle() {
  ResetTransientGameplayState();
  ReloadSaveData();
  InitTutorialPlayerData();
  BuildBoard(GuidanceManager::TutorialWidth, GuidanceManager::TutorialHeight, GuidanceManager::TutorialMineCount);
}

// Winning

void LevelManager::GameWin() {
  CloseBattle();
  if (GuidanceManager::Instance().IsTutorialBattle()) return EndTutorialBattle(true);

  const std::vector<int> buffIds = BuffManager::Instance().CurrentBuffIds();
  PayOutWonBattle();
  // The spoils were the battle's last act. A seal that stayed on would weaken the relics for a whole new map.
  LiftRelicSeals();
  const bool isRunCompleted = CompleteActiveNewRouteBattle();
  // The defeated count and the snapshot go into the summary that RecordFinishedRun turns into
  // experience, so both must come first.
  _currentRunSummary.TotalDefeatedDebuffCount += CountOf(buffIds);
  SyncRunEndSnapshot(isRunCompleted);
  // A run written now would stand on its last boss, beaten, with no way to finish it.
  if (isRunCompleted) {
    RecordFinishedRun(true);
  } else {
    PersistSaveData();
  }

  BuffManager::Instance().ResetRuntimeState();
  BossManager::Instance().ResetRuntimeState();
  Broadcast<GameWinArgs>(this, isRunCompleted);
  if (isRunCompleted) ClearRunProgressData();
  LogCursedBattle("EliteLevelWin", buffIds);
}

// Measures the blue health granted by the win trigger by comparing the running total before and
// after it. A player with 5 who is granted 3 holds 8 and keeps min(8, 3) = 3; with no grant,
// min(5, 0) = 0.
void LevelManager::PayOutWonBattle() {
  const int blueHpGainedBefore = _currentRunSummary.TotalBlueHpGained;
  RelicManager::Instance().TriggerBattleWin();
  const int blueHpWon = _currentRunSummary.TotalBlueHpGained - blueHpGainedBefore;
  RefreshNewRouteSpoils();
  RelicManager::Instance().TriggerBattleEnd();
  SetContinueRunTarget(ContinueRunTarget::RouteMap);
  // Blue health lasts one battle. What the win itself granted is for the next one.
  SetBlueHp(std::min(PlayerBlueHp(), blueHpWon));
}

// Returns true just when a normal run's boss falls on the last map. If MaxMapId were 3, beating
// the boss of map 2 would advance to map 3 and return false, and beating that of map 3 would
// return true. Endless bosses lead to a suffering selection instead.
bool LevelManager::CompleteActiveNewRouteBattle() {
  if (!HasActiveNewRouteBattle()) return false;
  // Node type and buff count are taken before CompleteActiveNewRouteNode ends the node.
  const NodeType nodeType = _activeNewRouteNodeType;
  NotifyEndlessTrialBattleWon(nodeType, CountOf(BuffManager::Instance().CurrentBuffs()));
  CompleteActiveNewRouteNode();
  if (nodeType != NodeType::Boss) return false;

  if (IsEndlessMode()) {
    PrepareEndlessSufferingSelectionAfterBoss();
    return false;
  }
  if (CurrentMapId() >= MaxMapId) return true;
  AdvanceToNextMap();
  return false;
}

// The player still has the boss's spoils before them, so the HUD and the relics hear of the new map later.
void LevelManager::AdvanceToNextMap() {
  SetCurrentMapId(CurrentMapId() + 1);
  ResetMapScopedState();
  ResetCurrentMapLight(true);
  GenerateNewFloorMap();
  CurrentRunSaveData().PendingNewMapEnteredAfterSpoilsTrigger = true;
}

void LevelManager::CleanupBattleSceneForRewards() {
  CloseBattle();
  ResetBombCounter();
  RecycleBattleSceneObjects();
}

// Dying

void LevelManager::HandleBattleDeath() {
  // Neither a tutorial nor a game with hidden ads offers a video, so both lose outright without a
  // death mark.
  if (GuidanceManager::Instance().IsTutorialBattle() || GMShouldHideAds()) return GameLose();
  _canStartBattle = false;
  MarkCurrentRunDiedForAdRevive();
  if (GetAdPlacementRemainCount(CurrentReviveAdPlacement()) == 0) return GameLose();
  _isReviveOfferOpen = true;
  Presenter().ShowReviveOffer();
}

// The snapshot, settlement and endless properties come before ClearRunProgressData, which drops
// the run they describe. Buff ids are likewise copied before the buff manager is reset, for the
// event logged at the end.
void LevelManager::GameLose() {
  CloseBattle();
  if (GuidanceManager::Instance().IsTutorialBattle()) return EndTutorialBattle(false);

  SyncRunEndSnapshot(false);
  RecordFinishedRun(false);
  NotifyEndlessTrialBattleLost();
  const auto endlessProperties = CreateEndlessGameOverAnalyticsProperties();
  ClearRunProgressData();

  const std::vector<int> buffIds = BuffManager::Instance().CurrentBuffIds();
  BuffManager::Instance().ResetRuntimeState();
  BossManager::Instance().ResetRuntimeState();
  RelicManager::Instance().TriggerBattleEnd();
  Broadcast<GameLoseArgs>(this);
  RelicManager::Instance().ResetRuntimeState();
  LogCursedBattle("EliteLevelLose", buffIds);
  if (endlessProperties) TapTapManager::Instance().LogEvent("EndlessGameOver", *endlessProperties);
}

// Either ending

void LevelManager::CloseBattle() {
  // Dropping the revive flag along with the battle flags makes a late answer to the offer do
  // nothing.
  _canStartBattle = false;
  _isMineReady = false;
  _isReviveOfferOpen = false;
}

// Sends the same broadcasts as a real battle, but without settlement or save. A tutorial win is
// reported as not completing a run.
void LevelManager::EndTutorialBattle(bool isWon) {
  ClearBlueHp();
  BuffManager::Instance().ResetRuntimeState();
  RelicManager::Instance().TriggerBattleEnd();
  if (isWon) {
    Broadcast<GameWinArgs>(this, false);
  } else {
    Broadcast<GameLoseArgs>(this);
  }
  RelicManager::Instance().ResetRuntimeState();
  BossManager::Instance().ResetRuntimeState();
  GuidanceManager::Instance().StopTutorial();
}

// The summary always describes the run as of its last battle.
void LevelManager::SyncRunEndSnapshot(bool isRunCompleted) {
  RefreshRunElapsedSeconds();
  RunSettlementState& summary = _currentRunSummary;
  summary.DifficultyLevel = GetActiveDifficultyLevel();
  summary.HeldRelicIds = PlayerRelics();
  // The same summary is refilled after later battles, so without the clear a relic upgraded before
  // two wins would be listed twice.
  summary.UpgradedRelicIds.clear();
  for (const RelicPersistentState& state : CurrentRunSaveData().RelicStates) {
    if (state.IsUpgraded) summary.UpgradedRelicIds.push_back(state.RelicId);
  }
  summary.FinalReachedMapId = CurrentRandomMapId();
  summary.FinalReachedFloorNumber = ResolveFinalReachedFloorNumber();
  summary.IsRunCompleted = isRunCompleted;
  SetCurrentBoss(CurrentBossId());
}

int LevelManager::ResolveFinalReachedFloorNumber() const {
  const NewFloorMapData* map = CurrentNewFloorMap();
  // Rows count from 0 and floors from 1, so a node in row 4 gives floor 5. Without a floor map the
  // answer is 0.
  return map ? map->Nodes.at(map->CurrentNodeId).Row + 1 : 0;
}

}  // namespace lanternfall
