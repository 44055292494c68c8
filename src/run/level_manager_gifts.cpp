/*
 * Hands out chest contents and the reward chosen at the start of a run. Both are drawn from seeded
 * randoms and wait in memory until they are claimed. A chest is filled on entry, emptied by the
 * claim and then completed. The initial options are made on demand, confirming one adds the item,
 * and leaving the selection marks it as done and saves.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "data/tables/tb_helper.h"
#include "effects/light/light_spoils_utility.h"
#include "run/level_manager.h"
#include "run/rewards/initial_reward.h"
#include "run/rewards/reward_pool.h"
#include "services/account/tap_tap_manager.h"

namespace lanternfall {
namespace {

void ReplaceChestRewardsWithConsumableIfNoRelic(std::vector<SpoilEntry>& rewards, int mapFloor, SeededRandom& random) {
  // One relic is enough to keep the whole chest as drawn.
  if (std::ranges::any_of(rewards, IsRelicItem, &SpoilEntry::ItemId)) return;
  std::vector<SpoilEntry> consumable;
  // The consumable replaces all the rewards and does not join them. It is drawn into a separate
  // list, so a failed try leaves the chest as it was.
  if (LightSpoilsUtility::TryAddRandomConsumable(consumable, mapFloor, random)) rewards = consumable;
}

}  // namespace

// Chests

void LevelManager::EnterNewRouteChestNode() {
  const int floor = CurrentChestMapFloor();
  SeededRandom random = CreateNewRouteActiveNodeRandom(LevelSeedUsage::ChestEntry);
  _currentChestRewards =
      DrawRandomRewards(TBHelper::GetChestRewardInfo(floor), TBHelper::GetChestRewardCount(floor), random);
  ReplaceChestRewardsWithConsumableIfNoRelic(_currentChestRewards, floor, random);
}

void LevelManager::ClaimChestRewards() {
  // The list is emptied before the first item is added, so a second claim gives nothing.
  for (const SpoilEntry& reward : std::exchange(_currentChestRewards, {})) AddItem(reward.ItemId, reward.Count);
}

void LevelManager::CompleteActiveNewRouteChest() {
  if (HasActiveNewRouteNode(NodeType::Chest)) CompleteActiveNewRouteNode();
}

// The initial reward

bool LevelManager::HasPendingInitialRewardSelection() const {
  return !CurrentRunSaveData().IsInitialRewardSelectionCompleted;
}

void LevelManager::PrepareInitialRewardSelection() {
  _currentInitialRewardOptions.clear();
  CurrentRunSaveData().IsInitialRewardSelectionCompleted = false;
}

void LevelManager::EnsureInitialRewardOptionsPrepared() {
  // Options are kept while the run seed stays the same, so reopening the screen shows the same
  // ones. Options left from another run are drawn anew.
  if (!_currentInitialRewardOptions.empty() && _initialRewardOptionsRunSeed == RunSeed()) return;
  SeededRandom random = CreateInitialRewardRandom();
  _currentInitialRewardOptions = GenerateInitialRewardOptions(CurrentExperienceLevel(), random);
  _initialRewardOptionsRunSeed = RunSeed();
}

const std::vector<InitialRewardOption>& LevelManager::GetInitialRewardOptions() {
  EnsureInitialRewardOptionsPrepared();
  return _currentInitialRewardOptions;
}

std::optional<InitialRewardOption> LevelManager::GetInitialRewardOption(int index) {
  const std::vector<InitialRewardOption>& options = GetInitialRewardOptions();
  // An index outside the list gives no option, and confirming it then fails without adding
  // anything.
  if (index < 0 || index >= CountOf(options)) return std::nullopt;
  return options[index];
}

bool LevelManager::ConfirmInitialRewardSelection(int optionIndex) {
  if (!HasPendingInitialRewardSelection()) return false;
  const auto option = GetInitialRewardOption(optionIndex);
  if (!option) return false;
  AddItem(option->ItemId, option->Count);
  TapTapManager::Instance().LogEvent("InitialRewardSelected",
                                     {{"#reward_type_v2", std::string(InitialRewardTypeName(option->RewardType))},
                                      {"#item_id_v2", option->ItemId},
                                      {"#count_v2", option->Count}});
  return true;
}

void LevelManager::ExitInitialRewardSelection() {
  // Leaving without a confirmed option also counts as done, so the selection does not come back on
  // continue.
  CurrentRunSaveData().IsInitialRewardSelectionCompleted = true;
  _currentInitialRewardOptions.clear();
  PersistSaveData();
}

}  // namespace lanternfall
