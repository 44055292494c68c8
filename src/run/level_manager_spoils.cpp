/*
 * Builds the spoils of a route battle, holds them while the player claims them and mirrors them in
 * the run record. RefreshNewRouteSpoils joins fixed and random rewards, passes them through light,
 * difficulty, relics and sufferings, and then numbers the lines. Claims go by those numbers, and
 * an ad can double what is left once. When the list is emptied or discarded, a trigger that was
 * waiting for the end of the spoils fires. CurrentRewardPool also supplies the shop with its
 * candidates.
 */
#include <utility>

#include "data/tables/tb_helper.h"
#include "effects/light/light_manager.h"
#include "effects/relics/relic_manager.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"
#include "run/rewards/spoil_draws.h"

namespace lanternfall {
namespace {

// The tier selects the rows of the spoil tables: 3 for a boss, 2 for a special battle and 1 for
// other nodes.
int GetNewRouteSpoilsDifficulty(NodeType nodeType) {
  if (nodeType == NodeType::Boss) return 3;
  return nodeType == NodeType::SpecialBattle ? 2 : 1;
}

}  // namespace

// Drawing

RewardPool LevelManager::CurrentRewardPool() const {
  // The pool is a snapshot: relics gained after this call are not excluded from it. Relics held or
  // exchanged during the run are left out. The two callbacks capture nothing, so copies of the
  // pool can outlive this call.
  const SaveData& record = CurrentRunSaveData();
  RewardPool pool{
      .ItemMapFloor = CurrentItemMapFloor(),
      .ExperienceLevel = CurrentExperienceLevel(),
      .IgnoresMaxMapFloor = IsEndlessMode(),
      .ExcludedIds = {record.PlayerRelics.begin(), record.PlayerRelics.end()},
      .ModifySpoilTypeWeights =
          [](IntMap& weights) { RelicManager::Instance().TriggerModifySpoilTypeWeights(weights); },
      .ModifySpoilItemWeight =
          [](ItemWeight item, ItemType type) {
            return RelicManager::Instance().TriggerModifySpoilItemWeight(item.ItemId, item.Weight, type);
          },
  };
  pool.ExcludedIds.insert(record.CurrentRunExchangedRelicIds.begin(), record.CurrentRunExchangedRelicIds.end());
  return pool;
}

std::vector<SpoilEntry> LevelManager::DrawRandomRewards(const std::vector<WeightedItem>& rewardInfo, int count,
                                                        RandomStream& random) const {
  return lanternfall::DrawRandomRewards(rewardInfo, count, CurrentRewardPool(), random);
}

bool LevelManager::IsBlockedRewardItem(int itemId) const {
  return TBHelper::IsCurseRelic(itemId) || IsCurrentRunExchangedRelic(itemId);
}

std::vector<SpoilEntry> LevelManager::ProcessFixedRewards(const IntMap& fixedRewardInfo) const {
  std::vector<SpoilEntry> rewards;
  for (const auto& [itemId, count] : fixedRewardInfo) {
    // A blocked or locked item is dropped without a substitute, so the result may be shorter than
    // the table's row.
    if (IsBlockedRewardItem(itemId) || !TBHelper::IsItemUnlockedByExperience(itemId, CurrentExperienceLevel()))
      continue;
    rewards.push_back({.ItemId = itemId, .Count = count});
  }
  return rewards;
}

void LevelManager::RefreshNewRouteSpoils() {
  _currentSpoils.clear();
  _hasDoubledCurrentSpoilsForAd = false;
  if (!HasActiveNewRouteBattle()) return;

  const int floor = CurrentSpoilMapFloor();
  const int difficulty = GetNewRouteSpoilsDifficulty(_activeNewRouteNodeType);
  _currentSpoils = ProcessFixedRewards(TBHelper::GetFixedSpoilInfo(floor, difficulty));
  // Each random step has its own usage number, so a change in how many draws one step makes does
  // not shift the results of the others.
  SeededRandom random = CreateNewRouteActiveNodeRandom(LevelSeedUsage::SpoilsEntry);
  const auto drawn = DrawRandomRewards(TBHelper::GetRandomSpoilInfo(floor, difficulty),
                                       TBHelper::GetRandomSpoilCount(floor, difficulty), random);
  _currentSpoils.insert(_currentSpoils.end(), drawn.begin(), drawn.end());

  ApplySpoilModifiers(floor);
  // Numbered after the modifiers, which may have added or removed lines, and before the snapshot,
  // so the saved ids match those in memory.
  AssignSpoilEntryIds(_currentSpoils);
  SyncPendingSpoilsSnapshot();
}

void LevelManager::ApplySpoilModifiers(int mapFloor) {
  if (_activeNewRouteNodeType != NodeType::Boss) {
    const int entryLight = CurrentRunSaveData().ActiveNewRouteBattleLightValue;
    // A negative entry value means none was recorded, and the map's present light is used. An
    // entry value of 0 is a real value and is kept.
    LightManager::Instance().RefreshActiveLight(entryLight >= 0 ? entryLight : CurrentMapLightValue());
    SeededRandom lightRandom = CreateNewRouteActiveNodeRandom(LevelSeedUsage::LightSpoilsProcess);
    LightManager::Instance().TriggerModifySpoils(_currentSpoils, mapFloor, lightRandom);
  }
  DifficultyManager& difficulty = DifficultyManager::Instance();
  RelicManager& relics = RelicManager::Instance();
  // The order matters, as each step works on the list the previous one left. Lines appended by the
  // relics can still be upgraded, and the coin change comes last so that it covers coins from the
  // earlier steps.
  difficulty.TriggerModifySpoilsBeforeRelics(_currentSpoils);
  relics.TriggerModifySpoils(_currentSpoils);
  SeededRandom postProcessRandom = CreateNewRouteActiveNodeRandom(LevelSeedUsage::SpoilsPostProcess);
  difficulty.TriggerPostProcessSpoils(_currentSpoils, postProcessRandom);
  relics.TriggerPostAppendSpoils(_currentSpoils);
  SeededRandom upgradeRandom = CreateNewRouteActiveNodeRandom(LevelSeedUsage::SpoilRelicUpgrade);
  relics.TriggerModifySpoilRelicUpgrades(_currentSpoils, upgradeRandom);
  EndlessSufferingManager::Instance().ModifySpoilCoins(_currentSpoils);
}

bool LevelManager::TryDoubleCurrentSpoilsForAd() {
  if (_hasDoubledCurrentSpoilsForAd || _currentSpoils.empty()) return false;
  // Hashed before doubling, so the stream depends on exactly the lines still unclaimed. Claiming
  // one first gives a different seed.
  SeededRandom random = CreateDoubleSpoilsAdRandom(GetSpoilsHash(_currentSpoils));
  DoubleSpoils(_currentSpoils, CurrentRewardPool(), random);
  SyncPendingSpoilsSnapshot();
  _hasDoubledCurrentSpoilsForAd = true;
  return true;
}

// Claiming

void LevelManager::ClaimSpoilEntry(const SpoilEntry& entry) {
  const SpoilEntry claimed = RelicManager::Instance().TriggerModifyClaimedSpoilEntry(entry);
  // A relic may reduce the line to a count of 0, in which case nothing is added, though the
  // callers still remove the line.
  if (claimed.Count > 0) AddItem(claimed.ItemId, claimed.Count, claimed.IsRelicUpgraded);
}

bool LevelManager::ClaimSpoil(int entryId) {
  const auto hasId = [entryId](const SpoilEntry& entry) { return entry.EntryId == entryId; };
  const SpoilEntry* entry = FindIf(_currentSpoils, hasId);
  if (!entry) return false;
  ClaimSpoilEntry(*entry);
  // Removed by id, because the pointer may no longer be valid after AddItem has run.
  std::erase_if(_currentSpoils, hasId);
  SyncPendingSpoilsSnapshot();
  // Claiming the last line ends the spoils just as discarding them does, so the waiting map
  // trigger runs here too.
  if (_currentSpoils.empty()) DiscardSpoils();
  return true;
}

void LevelManager::ClaimSpoils() {
  // Walks a copy, so a change to the list while items are being added cannot disturb the loop.
  for (const SpoilEntry& entry : std::vector(_currentSpoils)) ClaimSpoilEntry(entry);
  DiscardSpoils();
}

void LevelManager::DiscardSpoils() {
  _currentSpoils.clear();
  SyncPendingSpoilsSnapshot();
  _hasDoubledCurrentSpoilsForAd = false;
  TriggerPendingNewMapEnteredAfterSpoils();
}

void LevelManager::TriggerPendingNewMapEnteredAfterSpoils() {
  // The flag is cleared before the relics are called, so the trigger runs once even if it leads
  // back here.
  if (std::exchange(CurrentRunSaveData().PendingNewMapEnteredAfterSpoilsTrigger, false)) {
    RelicManager::Instance().TriggerNewMapEnteredAfterSpoils();
  }
}

// The record's copy

void LevelManager::SyncPendingSpoilsSnapshot() {
  // An empty list is stored as no value, which LoadPendingSpoils turns back into an empty list.
  CurrentRunSaveData().PendingSpoils = _currentSpoils.empty() ? std::nullopt : std::optional(_currentSpoils);
}

// Also when the record has none: the list in memory may be left over from the other mode's run.
void LevelManager::LoadPendingSpoils() {
  _currentSpoils = CurrentRunSaveData().PendingSpoils.value_or(std::vector<SpoilEntry>());
  _hasDoubledCurrentSpoilsForAd = false;
  // Ids that are positive and distinct are kept; otherwise all lines are renumbered, and the next
  // line saves the result.
  NormalizeSpoilEntryIds(_currentSpoils);
  SyncPendingSpoilsSnapshot();
}

}  // namespace lanternfall
