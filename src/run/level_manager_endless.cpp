/*
 * Carries a run through endless mode, from start or continue through each map to the properties
 * reported at game over. Lasting state sits in the endless save record, and the suffering and
 * trial managers refresh their runtime state from it after it is reset or reloaded. Beating a boss
 * leads to a pending suffering group, choosing from that group clears it, and once the spoils are
 * gone too the map counts as finished and can advance. Facts about each battle gather in members
 * of the level manager until a win passes them to the trials.
 */
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "run/endless/endless_draws.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/endless/endless_trial_manager.h"
#include "run/level_manager.h"
#include "services/account/tap_tap_manager.h"

namespace lanternfall {
namespace {

// The endless screen reads it in either mode.
EndlessSaveData& EndlessRecord() { return *SaveManager::Instance().EndlessSaveData(); }

// Start and continue both call this once the record is in its final shape, since otherwise the
// managers would go on with the sufferings and trials of an earlier run.
void RefreshEndlessRuntime() {
  EndlessSufferingManager::Instance().RefreshRuntimeFromSaveData();
  EndlessTrialManager::Instance().RefreshRuntimeFromSaveData();
}

// Values are read at the moment of the call, so an event logged after a map advance carries the
// new map id.
AnalyticsProperties EndlessProgressProperties() {
  return {{"#endless_map_id_v2", EndlessRecord().EndlessMapId},
          {"#purification_mark_count_v2", EndlessRecord().PurificationMarkCount}};
}

}  // namespace

// Callers must expect null outside endless mode. The accessors below read the record in either
// mode.
EndlessSaveData* LevelManager::CurrentEndlessSaveData() const { return IsEndlessMode() ? &EndlessRecord() : nullptr; }

int LevelManager::EndlessMapId() const { return EndlessRecord().EndlessMapId; }

void LevelManager::SetEndlessMapId(int mapId) { EndlessRecord().EndlessMapId = mapId; }

int LevelManager::PurificationMarkCount() const { return EndlessRecord().PurificationMarkCount; }

void LevelManager::SetPurificationMarkCount(int count) { EndlessRecord().PurificationMarkCount = count; }

// Starting and continuing

void LevelManager::StartNewEndlessRun(bool grantDefaultRelic, bool prepareInitialReward) {
  EnterEndlessRunMode();
  SaveManager::Instance().InitializeAdRunSaveData(true);
  ResetTransientGameplayState();
  ResetRunSummaryForNewRun();
  PrepareNewEndlessRunSeed();
  // Set before the trial slots are created further down, because each slot is drawn for the
  // current map id and stores it as its start. A leftover id of 7 would make the new trials start
  // at map 7.
  SetEndlessMapId(1);
  InitPlayerData();
  ResetCurrentMapLight();
  ClearNewRouteProgressData();
  ResetMapScopedState();
  InitEndlessSpecificRunData();
  RefreshEndlessRuntime();
  if (grantDefaultRelic) AddItem(DefaultRelicId);
  ApplyInitialGMToolRelics();
  // Comes before the save below, so that a reward still to be chosen is part of the saved run.
  if (prepareInitialReward) PrepareInitialRewardSelection();
  GenerateNewFloorMap();
  PersistSaveData();
  TapTapManager::Instance().LogEvent("StartEndlessRun", EndlessProgressProperties());
}

void LevelManager::InitEndlessSpecificRunData() {
  EndlessSaveData& record = EndlessRecord();
  record.PurificationMarkCount = TBHelper::GetEndlessInitialPurificationMarkCount();
  record.ActiveSufferings.clear();
  record.PendingSufferingGroupId = 0;
  record.DisplayedEndlessTrialIds.clear();
  record.DisplayedSufferingGroupIds.clear();
  // Follows the clearing of the displayed trial ids, because each slot's draw is given that list.
  // Ids left from the last run would otherwise weigh on the first trials of this one.
  record.TrialSlots = CreateInitialEndlessTrialSlots();
  record.CurrentRunDifficultyLevel = 0;
}

// The record is reloaded before anything reads it, and the route is resumed before the two closing
// checks, which look at the floor map and the spoils.
void LevelManager::PrepareContinueEndlessRun() {
  EnterEndlessRunMode();
  ResetTransientGameplayState();
  ReloadSaveData();
  EnsureEndlessRunDataPrepared();
  RefreshEndlessRuntime();
  RefreshLightRuntime();
  ResumeSavedRoute();
  // The boss's spoils come before the choice that it owes. A damaged record may have lost that choice, and
  // without it the map could never be left.
  if (IsEndlessBossBeaten() && !_currentSpoils.empty()) PrepareEndlessSufferingSelectionAfterBoss();
  // A choice is saved a moment before the map advances, and the app may have stopped in between.
  if (IsEndlessMapFinished()) AdvanceEndlessMapAfterSufferingSelection();
  // Logged after a possible advance. If the app stopped with map 3 finished, the event reports map
  // 4.
  TapTapManager::Instance().LogEvent("ContinueEndlessRun", EndlessProgressProperties());
}

// Fills gaps only and leaves existing progress alone. The map id is mended first, because new
// trial slots store it as their starting map.
void LevelManager::EnsureEndlessRunDataPrepared() {
  if (EndlessMapId() <= 0) SetEndlessMapId(1);
  if (EndlessRecord().TrialSlots.empty()) EndlessRecord().TrialSlots = CreateInitialEndlessTrialSlots();
}

// Maps

bool LevelManager::IsEndlessSpecialBossMap() const {
  // With an interval of 5, maps 5, 10 and 15 would qualify.
  return IsEndlessMode() && EndlessMapId() % EndlessSpecialBossMapInterval == 0;
}

void LevelManager::EnsureEndlessBossForCurrentMap() {
  const std::vector<int>& bossIds = TBHelper::GetBossIds();
  // A boss already set is kept, so repeated calls do not draw again. Advancing the map puts the id
  // back to 0, which lets the next map draw its own.
  if (CurrentBossId() > 0 || bossIds.empty()) return;
  SetCurrentBoss(CreateEndlessBossRandom().RandomSelect(bossIds));
}

bool LevelManager::IsEndlessBossBeaten() const {
  // A boss node alone is not enough, it must also be completed. The floor map must exist before
  // this is asked.
  const auto isBeatenBoss = [](const NewRouteNodeEntry& node) { return node.IsBoss && node.IsCompleted; };
  return FindIf(_currentNewFloorMap->Nodes, isBeatenBoss) != nullptr;
}

bool LevelManager::IsEndlessMapFinished() const {
  // Spoils still lying there or a choice still owed each hold the map open. If no suffering group
  // could be drawn, taking the last spoils is enough to finish it.
  return IsEndlessBossBeaten() && _currentSpoils.empty() && !HasPendingEndlessSufferingSelection();
}

void LevelManager::AdvanceEndlessMapAfterSufferingSelection() {
  // Raised first, so that the resets and the map generation below already work with the new id.
  SetEndlessMapId(EndlessMapId() + 1);
  // Without this, EnsureEndlessBossForCurrentMap would find an id above 0 and keep the old boss.
  CurrentRunSaveData().CurrentBossId = 0;
  ResetMapScopedState();
  ResetCurrentMapLight(true);
  GenerateNewFloorMap();
  FlushPendingLightChangedBroadcast();
  RelicManager::Instance().TriggerNewMapEnteredAfterSpoils();
  // Saved last, so that the new id, the cleared boss and anything the relics changed in the run
  // data go into the same save.
  PersistSaveData();
}

// The suffering after a boss

int LevelManager::PendingEndlessSufferingGroupId() const {
  // A negative id in the record reads as 0, the same as no group. Outside endless mode the answer
  // is 0 even if the record still holds one.
  return IsEndlessMode() ? std::max(EndlessRecord().PendingSufferingGroupId, 0) : 0;
}

std::vector<int> LevelManager::GetPendingEndlessSufferingIds() const {
  // SelectPendingEndlessSuffering tests its id against this list, so with nothing pending every
  // selection is refused.
  if (!HasPendingEndlessSufferingSelection()) return {};
  return TBHelper::GetSufferingGroupContainSufferingIds(PendingEndlessSufferingGroupId());
}

void LevelManager::PrepareEndlessSufferingSelectionAfterBoss() {
  // A choice already owed stays as it is, so calling this again on continue does not swap the
  // group the player was offered.
  if (HasPendingEndlessSufferingSelection()) return;
  EndlessRecord().PendingSufferingGroupId = DrawEndlessSufferingGroupIdExcept(0, std::nullopt).value_or(0);
}

bool LevelManager::TryRefreshPendingEndlessSufferingForAd() {
  if (!HasPendingEndlessSufferingSelection()) return false;
  const int adRemainCount = GetAdPlacementRemainCount(CurrentRefreshSufferingAdPlacement());
  // The group now on offer is excluded, and the number of ads left feeds the random, so each
  // refresh has a draw of its own. If no other group is found, the present one stays and the
  // caller gets false.
  const auto groupId = DrawEndlessSufferingGroupIdExcept(PendingEndlessSufferingGroupId(), adRemainCount);
  if (groupId) EndlessRecord().PendingSufferingGroupId = *groupId;
  return groupId.has_value();
}

std::optional<int> LevelManager::DrawEndlessSufferingGroupIdExcept(int excludedGroupId,
                                                                   std::optional<int> adRemainCount) {
  const EndlessSufferingManager& sufferings = EndlessSufferingManager::Instance();
  const int level = GetCurrentEndlessMapFloor().EliteBattleLevel;
  // Groups are judged against the elite battle as the active sufferings already change it. The
  // scale starts from the longer side, so a level 9 wide and 12 high enters as 12.
  const EliteBattleMeasures measures{
      .MapScale = sufferings.ModifyMapScale(std::max(TBHelper::GetLevelWidth(level), TBHelper::GetLevelHeight(level))),
      .CurseCount = sufferings.ModifyBuffCount(TBHelper::GetLevelDebuffCount(level))};
  // This tests whether a count was given, not whether it is above zero. A refresh with 0 ads left
  // still uses the ad random, and only the first offer after a boss goes without a count.
  SeededRandom random =
      adRemainCount ? CreateEndlessSufferingGroupRandom(*adRemainCount) : CreateEndlessSufferingGroupRandom();
  return DrawSufferingGroupId(TBHelper::GetAllSufferingGroups(), measures, excludedGroupId,
                              EndlessRecord().DisplayedSufferingGroupIds, random);
}

bool LevelManager::SelectPendingEndlessSuffering(int sufferingId, bool isPurified) {
  // The group id and the marks are read up front for the event below, since the group is cleared
  // and the marks may change before it is logged.
  const int groupId = PendingEndlessSufferingGroupId();
  const int marksBefore = PurificationMarkCount();
  if (!Contains(GetPendingEndlessSufferingIds(), sufferingId)) return false;
  // A refusal by the manager leaves the group pending, so the player can choose again.
  if (!EndlessSufferingManager::Instance().SelectSuffering(sufferingId, isPurified)) return false;

  // Cleared before the save, so that the chosen suffering and the settled debt are stored
  // together. The map does not advance here.
  EndlessRecord().PendingSufferingGroupId = 0;
  PersistSaveData();
  TapTapManager::Instance().LogEvent("SelectEndlessSuffering",
                                     {{"#suffering_id_v2", sufferingId},
                                      {"#is_purified_v2", isPurified ? 1 : 0},
                                      {"#purify_id_v2", isPurified ? TBHelper::GetSufferingGainId(sufferingId) : 0},
                                      {"#endless_map_id_v2", EndlessMapId()},
                                      {"#purification_mark_count_before_v2", marksBefore},
                                      {"#purification_mark_count_after_v2", PurificationMarkCount()},
                                      {"#suffering_group_id_v2", groupId}});
  return true;
}

// Trials

std::vector<EndlessTrialSlotState> LevelManager::CreateInitialEndlessTrialSlots() {
  std::vector<EndlessTrialSlotState> slots;
  // Slot numbers begin at 1, so a count of 3 gives slots 1, 2 and 3, each with no refresh used.
  for (int slotIndex = 1; slotIndex <= TBHelper::GetEndlessTrialSlotCount(); ++slotIndex) {
    slots.push_back(CreateEndlessTrialSlot(slotIndex, 0));
  }
  return slots;
}

EndlessTrialSlotState LevelManager::CreateEndlessTrialSlot(int slotIndex, int refreshCount) {
  // Slot number and refresh count both go into the random, so slots differ from one another and a
  // refreshed slot differs from its earlier draw.
  SeededRandom random = CreateEndlessTrialSlotRandom(slotIndex, refreshCount);
  const int trialId = DrawEndlessTrialId(TBHelper::GetAllEndlessTrials(), slotIndex, EndlessMapId(),
                                         EndlessRecord().DisplayedEndlessTrialIds, random);
  return {.SlotIndex = slotIndex,
          .TrialId = trialId,
          .StartEndlessMapId = EndlessMapId(),
          .RefreshCount = refreshCount,
          .IsNew = true};
}

// A won battle reads these three values but does not clear them. They must be reset between
// battles, or damage from the last one would keep the next from counting as harmless.
void LevelManager::ResetEndlessTrialBattleRuntime() {
  _endlessTrialCurrentBattleDamageTaken = 0;
  _endlessTrialCurrentBattleManualFlagPlaced = false;
  _endlessTrialCurrentBattleItemConsumed = false;
}

void LevelManager::RecordEndlessTrialManualFlagPlaced() {
  if (IsEndlessMode()) _endlessTrialCurrentBattleManualFlagPlaced = true;
}

void LevelManager::RecordEndlessTrialItemConsumed() {
  if (IsEndlessMode()) _endlessTrialCurrentBattleItemConsumed = true;
}

void LevelManager::RecordEndlessTrialDamageTaken(int amount) {
  // Amounts of zero or less are dropped, so they cannot cancel real damage. A hit of 3 followed by
  // -3 leaves the total at 3, and the battle is still not harmless.
  if (!IsEndlessMode() || amount <= 0) return;
  _endlessTrialCurrentBattleDamageTaken += amount;
  EndlessTrialManager::Instance().NotifyDamageTaken(amount);
}

void LevelManager::NotifyEndlessTrialBattleWon(NodeType nodeType, int defeatedCurseCount) {
  EndlessTrialManager::Instance().NotifyBattleWon({.NodeType = nodeType,
                                                   .IsHarmless = _endlessTrialCurrentBattleDamageTaken <= 0,
                                                   .HasManualFlagPlaced = _endlessTrialCurrentBattleManualFlagPlaced,
                                                   .HasItemConsumed = _endlessTrialCurrentBattleItemConsumed,
                                                   .DefeatedCurseCount = defeatedCurseCount});
}

void LevelManager::NotifyEndlessTrialBattleLost() { EndlessTrialManager::Instance().NotifyBattleLost(); }

// The end

std::optional<AnalyticsProperties> LevelManager::CreateEndlessGameOverAnalyticsProperties() const {
  if (!IsEndlessMode()) return std::nullopt;
  std::vector<int> sufferingIds;
  std::vector<int> purifiedSufferingIds;
  std::vector<int> purifyIds;
  // Each suffering goes into exactly one of the first two lists. Suffering 4 unpurified and 7
  // purified into 12 give the lists 4, 7 and 12. A purified one without a purify id above 0 is
  // missing from the third list, so the last two can differ in length.
  for (const SufferingRuntimeState& state : EndlessRecord().ActiveSufferings) {
    (state.IsPurified ? purifiedSufferingIds : sufferingIds).push_back(state.SufferingId);
    if (state.IsPurified && state.PurifySufferingId > 0) purifyIds.push_back(state.PurifySufferingId);
  }
  AnalyticsProperties properties = EndlessProgressProperties();
  properties.push_back({"#suffering_ids_v3", TapTapManager::ToNumberArray(sufferingIds)});
  properties.push_back({"#purified_suffering_ids_v3", TapTapManager::ToNumberArray(purifiedSufferingIds)});
  properties.push_back({"#purify_ids_v3", TapTapManager::ToNumberArray(purifyIds)});
  return properties;
}

}  // namespace lanternfall
