#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fields.h"

namespace lanternfall {

// One field a line.
// clang-format off

// Where a saved run resumes.
enum class ContinueRunTarget {
  RouteMap = 0,
  Battle = 1,
  Shop = 2,
  Upgrade = 3,
  Chest = 4,
  Bar = 5,
  Event = 6,
};

// One line of spoils, chest rewards or shop stock.
struct SpoilEntry {
  LF_FIELDS(
      (int, EntryId),  // unique within its list
      (int, ItemId),
      (int, Count),
      (bool, IsRelicUpgraded))

  bool operator==(const SpoilEntry&) const = default;
};

// What one held relic remembers.
struct RelicPersistentState {
  LF_FIELDS(
      (int, RelicId),
      (bool, ObtainedApplied),
      (bool, IsUpgraded),
      (int, IntValue),
      (bool, BoolValue))
};

// The running summary of a run, shown and reported when it ends.
struct RunSettlementState {
  LF_FIELDS(
      (int, BombHitCount),
      (int, DifficultyLevel),
      (int, TotalCoinsGained),
      (int, TotalFlagsPlaced),
      (int, TotalCoinsSpent),
      (std::vector<int>, HeldRelicIds),
      (std::vector<int>, UpgradedRelicIds),
      (int, TotalBlueHpGained),
      (int, TotalShieldGained),
      (int, TotalDefeatedDebuffCount),
      (int, RunStartTimestamp),  // Unix time up to which play time is counted
      (int, RunElapsedSeconds),
      (int, FinalReachedMapId, 1),
      (int, FinalReachedFloorNumber),
      (bool, IsRunCompleted),
      (bool, DidUnlockDifficultyLevel),
      (int, UnlockedDifficultyLevelAfterRun),
      (int, BossId),
      (std::string, BossName))
};

// A run. Its route map is not stored: it is rebuilt from the seed, and the progress laid over it.
struct SaveData {
  LF_FIELDS(
      (int, PlayerHp),
      (int, PlayerMaxHp),
      (int, PlayerBlueHp),
      (int, PlayerShield),
      (IntMap, PlayerItems),  // item id to count
      (std::vector<int>, PlayerRelics),
      (int, CurrentMapId, 1),
      (std::optional<std::vector<SpoilEntry>>, PendingSpoils),
      (bool, PendingNewMapEnteredAfterSpoilsTrigger),
      (bool, IsInitialRewardSelectionCompleted, true),
      (int, RunSeed),  // 0: no run
      (int, CurrentBossId),
      (int, ActiveNewRouteNodeId, -1),
      (int, ActiveNewRouteNodeType, -1),  // a NodeType, or -1
      (int, ContinueRunTargetId),  // a ContinueRunTarget
      (int, NewRouteCurrentNodeId),
      (std::vector<int>, NewRouteUnlockedNodeIds),
      (std::vector<int>, NewRouteCompletedNodeIds),
      (std::vector<int>, NewRouteInfoRevealedNodeIds),
      (std::vector<SpoilEntry>, CurrentMapShopRelics),
      (std::vector<SpoilEntry>, CurrentMapShopItems),
      (int, CurrentMapShopRefreshCount),
      (int, CurrentMapShopStateMapId),  // the map that the stored stock belongs to
      (bool, IsFirstEnterGame, true),  // this and the next two: read only by the migration
      (int, CompletedRunCount),
      (int, UnlockedDifficultyLevel),
      (int, CurrentRunDifficultyLevel),
      (std::vector<RelicPersistentState>, RelicStates),
      (int, CurrentRelicUpgradeCost, 15),
      (int, CurrentRunMapLightMaxBonus),
      (std::vector<int>, CurrentRunExchangedRelicIds),
      (std::vector<int>, CurrentRunAppearedEventIds),
      (int, CurrentMapLightValue, 100),
      (int, ActiveNewRouteBattleLightValue, -1),  // the light on entering the active node
      (bool, CurrentMapBarRestUsed),
      (bool, CurrentMapBarGoodRestUsed),
      (RunSettlementState, CurrentRunSummary))
};

// One suffering taken in an endless run.
struct SufferingRuntimeState {
  LF_FIELDS(
      (int, SufferingId),
      (int, PurifySufferingId),
      (bool, IsPurified),
      (int, SufferingTypeId),
      (int, PurifyTypeId),
      (int, StackCount, 1))
};

struct EndlessTrialSlotState {
  LF_FIELDS(
      (int, SlotIndex),
      (int, TrialId),
      (int, StartEndlessMapId),
      (int, Progress),
      (int, RefreshCount),
      (bool, IsNew))  // not yet seen in the trial window
};

// An endless run. It keeps its seed in EndlessRunSeed and leaves RunSeed at 0.
struct EndlessSaveData : SaveData {
  LF_MORE_FIELDS(
      SaveData,
      (int, EndlessRunSeed),  // 0: no run
      (int, EndlessMapId, 1),
      (int, PurificationMarkCount),
      (std::vector<SufferingRuntimeState>, ActiveSufferings),
      (int, PendingSufferingGroupId),  // above 0 while a choice is owed
      (std::vector<EndlessTrialSlotState>, TrialSlots),
      (std::vector<int>, DisplayedEndlessTrialIds),
      (std::vector<int>, DisplayedSufferingGroupIds))
};

// The rewarded videos left in one run.
struct AdRunSaveData {
  LF_FIELDS(
      (IntMap, RemainCounts),  // AdPlacementType to uses left
      (bool, HasDiedInRun))  // dead, with the revive offer still open
};

// clang-format on

}  // namespace lanternfall
