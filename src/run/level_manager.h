#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "data/ad_placement_type.h"
#include "data/item_types.h"
#include "data/save/run_records.h"
#include "engine/core/color.h"
#include "framework/core/singleton_manager.h"
#include "framework/random/seeded_random.h"
#include "run/level_seed.h"
#include "run/route/route_map.h"
#include "run/run_types.h"
#include "services/analytics/analytics_properties.h"

namespace lanternfall {

class GameController;
class Grid;
class MapCreator;
struct EventTrade;
struct RewardPool;
struct TB_EndlessMapFloor;
struct WeightedItem;

// Owns the run in progress. Screens call it for every action of a run, and the board reports to it. Each group below
// has its own source file, level_manager_<group>.cpp.
//
// The run is written to disk only at its save points. Rewards have no "taken" mark, so that leaving rolls back to the
// last save: one more save point would pay them twice.
class LevelManager final : public SingletonManager<LevelManager> {
 public:
  static constexpr int MaxDifficultyLevel = 8;
  static constexpr int MaxMapId = 4;
  static constexpr int BaseMaxMapLightValue = 100;
  static constexpr int RouteMoveLightCost = 10;
  static constexpr int CompletedRouteMoveLightCost = 5;
  static constexpr int DefaultRelicId = 11031;
  static constexpr int NoEvent = -1;
  static constexpr int EndlessSpecialBossMapInterval = 4;

  void Initialize() override;
  void Shutdown() override;

  // ---- The board

  void RegisterMapCreator(lanternfall::MapCreator& mapCreator);
  void RegisterGameController(lanternfall::GameController& gameController);
  Handle<lanternfall::MapCreator> MapCreator() const { return _mapCreator; }
  Handle<lanternfall::GameController> GameController() const { return _gameController; }
  // Whether the board takes taps.
  bool CanStartBattle() const { return _canStartBattle; }
  void SetCanStartBattle(bool canStart) { _canStartBattle = canStart; }
  bool IsMineReady() const { return _isMineReady; }
  void SetMineReady(bool isReady) { _isMineReady = isReady; }

  // Held by effects during which the player may not leave the screen.
  void PushUiExitBlock() { ++_uiExitBlockCount; }
  void PopUiExitBlock();
  void ClearUiExitBlocks() { _uiExitBlockCount = 0; }
  bool IsUiExitBlocked() const { return _uiExitBlockCount > 0; }

  // ---- Record

  GameRunMode CurrentRunMode() const { return _currentRunMode; }
  bool IsEndlessMode() const { return _currentRunMode == GameRunMode::Endless; }
  // The save manager's record of the current mode. Every reload replaces it, so do not keep the reference.
  SaveData& CurrentRunSaveData() const;
  void SetCurrentRunSaveData(const SaveData& data);
  // These three read the record from disk, which drops what was not saved.
  void EnterNormalRunMode();
  void EnterEndlessRunMode();
  void ReloadSaveData();
  void PersistSaveData();
  bool HasRunInProgress() const;
  const RunSettlementState& CurrentRunSummary() const { return _currentRunSummary; }
  ContinueRunTarget CurrentContinueRunTarget() const;
  void SetContinueRunTarget(ContinueRunTarget target);

  int CurrentMapId() const;
  void SetCurrentMapId(int mapId);
  int CurrentBossNodeSpriteMapId() const;
  // The row that each table is read at: the map id, or what an endless map borrows.
  int CurrentRouteMapFloor() const;
  int CurrentSpoilMapFloor() const;
  int CurrentShopMapFloor() const;
  int CurrentChestMapFloor() const;
  int CurrentBuffMapFloor() const;
  int CurrentItemMapFloor() const;
  int CurrentEventMapFloor() const;
  const TB_EndlessMapFloor& GetCurrentEndlessMapFloor() const;

  // ---- Account

  int CurrentRunDifficultyLevel() const;
  // The run's level, unless the debug settings override it.
  int GetActiveDifficultyLevel() const;
  bool SetCurrentDifficultyLevel(int level);
  void RefreshDifficultyRuntime();
  int UnlockedDifficultyLevel() const;
  bool IsDifficultyLevelUnlocked(int level) const;
  bool CanEnterEndlessMode() const;
  int CompletedRunCount() const;
  int CurrentExperienceLevel() const;
  void ApplyRunSettlementExperience();
  // An empty result until the first run ends.
  const ExperienceSettlementResult& LastExperienceSettlement() const;
  void SetLastExperienceSettlement(const ExperienceSettlementResult& result) { _lastExperienceSettlement = result; }
  // The account's level now when no run has ended yet.
  int LastSettlementExperienceLevelBefore() const;

  // ---- Lifecycle

  // A negative or locked level keeps the stored one.
  void StartNewRun(int selectedDifficultyLevel = -1);
  void PrepareContinueRun();
  void ReturnToMainMenuFromRun();
  void ClearRunProgressData();
  void CompleteGameOverCleanup();
  void ResetTransientGameplayState();
  void ResetMapScopedState();

  // ---- Seeds. The same state always gives the same stream, so a continued run repeats its draws.

  int RunSeed() const;
  void SetRunSeed(int seed);
  int CurrentRandomMapId() const;
  SeededRandom CreateNewRouteMapRandom();
  SeededRandom CreateNewRouteActiveNodeRandom(LevelSeedUsage usage);
  SeededRandom CreateNewRouteEventRandom(LevelSeedUsage usage, int nodeId);
  SeededRandom CreateInitialRewardRandom();
  SeededRandom CreateShopRefreshRandom(int refreshCount);
  SeededRandom CreateShopReplacementRandom(int refreshCount, int obtainedRelicId, int shopSlotIndex);
  SeededRandom CreateShopSlotExpansionRandom(int refreshCount, ItemType itemType, int shopSlotIndex, int reasonRelicId);
  SeededRandom CreateNewRouteInfoRevealRandom(int relicId);
  SeededRandom CreateExtraRewardEliteNodeRandom(int relicId);
  SeededRandom CreateItemNewRouteInfoRevealRandom(int itemId);
  SeededRandom CreateItemCopyConsumableRandom(int itemId, int itemCountBeforeUse, int candidateHash);
  SeededRandom CreateDoubleSpoilsAdRandom(int currentSpoilsHash);
  SeededRandom CreateEndlessSufferingGroupRandom();
  SeededRandom CreateEndlessSufferingGroupRandom(int adRemainCount);
  SeededRandom CreateEndlessTrialSlotRandom(int slotIndex, int refreshCount);
  SeededRandom CreateEndlessBossRandom();

  // ---- Battle

  int GetCurrentBattleLevel(NodeType nodeType);
  // 0 for none. The last two draw an endless map's boss on first need.
  int CurrentBossId() const;
  int GetCurrentBossIdForBattle();
  int GetCurrentBossIdForRouteNode() { return GetCurrentBossIdForBattle(); }
  void StartNewRouteBattle();
  void StartTutorialBattle();
  // These three may drop the debuffs, the boss and the relics, also while one of them is running.
  void GameWin();
  void GameLose();
  void HandleBattleDeath();
  void CleanupBattleSceneForRewards();

  // ---- Mines and flags

  int RemainingBombs() const { return _remainingBombs; }
  int PlacedFlagCount() const { return _placedFlagCount; }
  void InitBombCount(int mineCount);
  // For a board that turned out to hold another number of mines. The flags already placed stay counted.
  void CorrectBombCount(int mineCount);
  void ResetBombCounter();
  bool CanPlaceFlag() const;
  // The one way to change a flag, so that a flag limit binds relics and items too. True if it changed.
  bool TrySetFlag(Grid& grid, bool show);
  void OnFlagChanged(bool flagPlaced);
  void OnBombHit();
  void BroadcastFlagLimitChanged(bool queryBuffState = true);

  // ---- Player

  int PlayerHp() const;
  int PlayerMaxHp() const;
  int PlayerShield() const;
  int PlayerBlueHp() const;
  bool IsDead() const { return PlayerHp() <= 0; }
  void Heal(int amount);
  void AddMaxHp(int amount);
  void AddShield(int amount);
  void AddBlueHp(int amount);
  bool TrySpendShield(int amount);
  void ClearBlueHp();
  // Blue health goes first, then shield, then health. True if the player is dead afterwards.
  bool TakeDamage(int amount);

  // Coins and consumables, by id.
  const IntMap& PlayerItems() const;
  const std::vector<int>& PlayerRelics() const;
  int GetItemCount(int itemId) const;
  bool HasItem(int itemId, int count = 1) const { return GetItemCount(itemId) >= count; }
  int Coins() const;
  // Both re-enter the relics and the shop: hold no iterator across them.
  void AddItem(int itemId, int count = 1, bool isRelicUpgraded = false);
  bool RemoveItem(int itemId, int count = 1);
  bool IsCurrentRunExchangedRelic(int relicId) const;
  // Neither held nor given away in this run.
  bool CanGainRelic(int relicId) const;
  Color GetCoinShowColor(int price) const;
  void GMAddConfiguredRelic();
  void GMAddRelic(int relicId, bool isUpgraded);

  // ---- Light

  int CurrentMapLightValue() const;
  int CurrentMapMaxLightValue() const;
  // A delayed change is announced by the next flush.
  void SetCurrentMapLight(int value, bool delayBroadcast = false);
  void ResetCurrentMapLight(bool delayBroadcast = false);
  void RestoreCurrentMapLight(int amount);
  void ConsumeCurrentMapLight(int amount);
  void AddCurrentRunMapLightMaxBonus(int amount);
  int GetModifiedMapLightCost(int baseCost) const;
  int GetModifiedRouteMoveLightCost(int baseCost) const;
  void FlushPendingLightChangedBroadcast();
  void RefreshCurrentMapLightDisplay();
  void RefreshLightRuntime();

  // ---- Route

  // Null outside a run.
  const NewFloorMapData* CurrentNewFloorMap() const { return _currentNewFloorMap ? &*_currentNewFloorMap : nullptr; }
  const NewFloorMapData& GenerateNewFloorMap();
  bool IsNewRouteNodeSelectable(int nodeId) const;
  // These three pay the light and save. Whether the node is selectable is the caller's check.
  void MoveToNewRouteNode(int nodeId);
  void EnterRepeatableNewRouteNode(int nodeId);
  void SetActiveNewRouteNode(int nodeId);
  void CompleteNewRouteNode(int nodeId);
  bool HasActiveNewRouteNode(NodeType nodeType) const;
  bool HasActiveNewRouteBattle() const;
  bool IsActiveNewRouteExtraRewardEliteNode() const;
  void MarkExtraRewardEliteNodes(int markCount, int relicId);
  void RevealRandomNewRouteNodeInfo(int count, int relicId);
  // The id of the revealed node.
  std::optional<int> TryRevealRandomNewRouteNodeInfoByItem(int itemId);

  // ---- Spoils

  const std::vector<SpoilEntry>& CurrentSpoils() const { return _currentSpoils; }
  void RefreshNewRouteSpoils();
  std::vector<SpoilEntry> DrawRandomRewards(const std::vector<WeightedItem>& rewardInfo, int count,
                                            RandomStream& random) const;
  // Curse relics, and relics given away in this run.
  bool IsBlockedRewardItem(int itemId) const;
  bool ClaimSpoil(int entryId);
  void ClaimSpoils();
  void DiscardSpoils();
  bool HasDoubledCurrentSpoilsForAd() const { return _hasDoubledCurrentSpoilsForAd; }
  bool TryDoubleCurrentSpoilsForAd();
  void TriggerPendingNewMapEnteredAfterSpoils();

  // ---- Gifts: chests and the initial reward

  const std::vector<SpoilEntry>& CurrentChestRewards() const { return _currentChestRewards; }
  void EnterNewRouteChestNode();
  void ClaimChestRewards();
  void CompleteActiveNewRouteChest();

  bool HasPendingInitialRewardSelection() const;
  const std::vector<InitialRewardOption>& GetInitialRewardOptions();
  std::optional<InitialRewardOption> GetInitialRewardOption(int index);
  bool ConfirmInitialRewardSelection(int optionIndex);
  // Ends the offer, with or without a choice, and saves.
  void ExitInitialRewardSelection();

  // ---- Shop

  const std::vector<SpoilEntry>& CurrentShopRelics() const { return _currentShopRelics; }
  const std::vector<SpoilEntry>& CurrentShopItems() const { return _currentShopItems; }
  void RefreshShopGoods();
  bool CanRefreshShop() const;
  bool TryRefreshShop();
  bool TryRefreshShopForAd();
  bool HasPendingAdFreeShopPurchase() const { return _hasPendingAdFreeShopPurchase; }
  void GrantAdFreeShopPurchase() { _hasPendingAdFreeShopPurchase = true; }
  void ClearPendingAdFreeShopPurchase() { _hasPendingAdFreeShopPurchase = false; }
  int GetCurrentShopPrice(int itemId) { return CalculateShopPrice(itemId, false); }
  // An actual purchase uses up a free one, and lets the relics show that they took part.
  int CalculateShopPrice(int itemId, bool isActualPurchase);
  bool TryBuyShopItem(int itemId);
  void AddCurrentShopRelicSlotFromRelic(int reasonRelicId) { TryAppendExtraShopGood(ItemType::Relic, reasonRelicId); }
  void AddCurrentShopItemSlotFromRelic(int reasonRelicId) {
    TryAppendExtraShopGood(ItemType::Consumable, reasonRelicId);
  }

  // ---- Bar

  bool CanUseBarRest() const;
  bool CanUseBarGoodRest() const;
  bool CanUseBarLightRestore() const;
  int QueryBarLightRestoreValue() const;
  int GetCurrentBarRestCost(bool isGoodRest, bool isActualRest = false) const;
  bool TryBarRest() { return TryRest(false); }
  bool TryBarGoodRest() { return TryRest(true); }
  bool TryBarLightRestore();

  // ---- Events

  void EnterNewRouteEventNode();
  // -1 for none.
  int GetActiveEventId();
  int GetEventIdForNode(int nodeId);
  bool CanEventAppearByCondition(int eventId) const;
  // On an event node these always hold a way on: the standard exit, if nothing else.
  std::vector<NewRouteEventOptionInfo> GetActiveEventOptions();
  // False, with nothing changed, if the option is refused. Only an exit ends the event.
  bool SelectActiveEventOption(const NewRouteEventOptionInfo& option);
  bool SelectActiveEventOption(EventOptionType optionType, int optionGroupId, int optionIndex);
  bool ExecuteActiveEventOption(EventOptionType optionType, int param1, int param2, int param3);

  // ---- Ads

  AdPlacementType CurrentReviveAdPlacement() const;
  AdPlacementType CurrentRelicUpgradeAdPlacement() const;
  AdPlacementType CurrentRefreshShopAdPlacement() const;
  AdPlacementType CurrentFreeShopGoodsAdPlacement() const;
  AdPlacementType CurrentDoubleSpoilsAdPlacement() const;
  AdPlacementType CurrentRestoreLightAdPlacement() const;
  AdPlacementType CurrentCompleteTrialAdPlacement() const { return AdPlacementType::EndlessCompleteTrial; }
  AdPlacementType CurrentRefreshSufferingAdPlacement() const { return AdPlacementType::EndlessRefreshSuffering; }
  int GetAdPlacementMaxCount(AdPlacementType placement) const;
  int GetAdPlacementRemainCount(AdPlacementType placement);
  bool ShouldShowAdButton(AdPlacementType placement);
  bool TryConsumeAdPlacement(AdPlacementType placement);

  // Each spends one use once its video has paid out. The caller grants the reward on true.
  bool CompleteAdRelicUpgradeAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }
  bool CompleteAdRefreshShopAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }
  bool CompleteAdFreeShopGoodsAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }
  bool CompleteAdDoubleSpoilsAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }
  bool CompleteAdRestoreLightAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }
  bool CompleteAdEndlessTrialAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }
  bool CompleteAdRefreshSufferingAfterTip(AdPlacementType placement) { return TryConsumeAdPlacement(placement); }

  // The first answer settles the offer; a later one does nothing.
  bool IsReviveOfferOpen() const { return _isReviveOfferOpen; }
  void CompleteAdReviveAfterTip(AdPlacementType placement);
  void GiveUpAdRevive();

  // ---- Endless

  // Null in a normal run.
  EndlessSaveData* CurrentEndlessSaveData() const;
  int EndlessMapId() const;
  void SetEndlessMapId(int mapId);
  int PurificationMarkCount() const;
  void SetPurificationMarkCount(int count);
  bool IsEndlessSpecialBossMap() const;
  void EnsureEndlessBossForCurrentMap();
  void StartNewEndlessRun(bool grantDefaultRelic = true, bool prepareInitialReward = true);
  void PrepareContinueEndlessRun();

  bool HasPendingEndlessSufferingSelection() const { return PendingEndlessSufferingGroupId() > 0; }
  int PendingEndlessSufferingGroupId() const;
  std::vector<int> GetPendingEndlessSufferingIds() const;
  void PrepareEndlessSufferingSelectionAfterBoss();
  // False, with the group kept, when no other can be offered.
  bool TryRefreshPendingEndlessSufferingForAd();
  bool SelectPendingEndlessSuffering(int sufferingId, bool isPurified);
  void AdvanceEndlessMapAfterSufferingSelection();

  EndlessTrialSlotState CreateEndlessTrialSlot(int slotIndex, int refreshCount);
  void RecordEndlessTrialManualFlagPlaced();
  void RecordEndlessTrialItemConsumed();
  void RecordEndlessTrialDamageTaken(int amount);
  void NotifyEndlessTrialBattleWon(NodeType nodeType, int defeatedCurseCount);
  void NotifyEndlessTrialBattleLost();
  std::optional<AnalyticsProperties> CreateEndlessGameOverAnalyticsProperties() const;

 private:
  static constexpr int NoNode = -1;

  // Record
  int CurrentTableFloor(int TB_EndlessMapFloor::*endlessColumn) const;
  void SyncRunSummaryToSaveData();
  void RestoreRunSummaryFromSaveData();
  void RefreshRunElapsedSeconds();

  // Account
  void ApplyGMToolStartDifficulty();
  void ResetCurrentRunDifficulty();
  bool TryUnlockNextDifficultyLevel();
  void RecordFinishedRun(bool isRunCompleted);

  // Lifecycle. None of the steps of a start saves: a new run is written once, when it is complete.
  void ResetRunSummaryForNewRun();
  void InitPlayerData();
  void InitTutorialPlayerData();
  void ClearPlayerData();
  void SelectRandomBossForCurrentRun();
  // In the record and in the summary.
  void SetCurrentBoss(int bossId);
  void ApplyInitialGMToolRelics();
  // The last steps of continuing in either mode: map, active node, spoils, relics and boss.
  void ResumeSavedRoute();
  void RecycleBattleSceneObjects();

  // Seeds
  static int GenerateSeed();
  void EnsureRunSeed();
  void PrepareNewRunSeed();
  void PrepareNewEndlessRunSeed();
  SeededRandom CreateRandom(LevelSeedUsage usage, std::initializer_list<int> extras = {});

  // Battle
  int GetNewRouteBattleDifficultyFromRouteTable(NodeType nodeType);
  void DrawBattleBuffs(int level);
  void BuildBoard(int width, int height, int mineCount);
  void CloseBattle();
  void EndTutorialBattle(bool isWon);
  void PayOutWonBattle();
  // True if it was the last battle of the run.
  bool CompleteActiveNewRouteBattle();
  void AdvanceToNextMap();
  void SyncRunEndSnapshot(bool isRunCompleted);
  int ResolveFinalReachedFloorNumber() const;

  // Player
  void SetHp(int value);
  void SetBlueHp(int value);
  int LoseHp(int damage);

  // Light
  void BroadcastLightChanged(int previousLightValue);
  void ConsumeRouteMoveLight();
  void ConsumeCompletedRouteMoveLight();

  // Route
  NewFloorMapData BuildCurrentFloorMap();
  void LoadNewFloorMap();
  void ClearNewRouteProgressData();
  void SyncNewRouteProgressToSaveData();
  void ApplyNewRouteProgressFromSaveData();
  void SetActiveNewRouteNodeRuntime(int nodeId, NodeType nodeType);
  void RestoreActiveNewRouteNodeFromSaveData();
  void CompleteActiveNewRouteNode();
  void ClearActiveNewRouteNode();
  void ClearActiveNewRouteNodeRuntime();

  // Spoils
  RewardPool CurrentRewardPool() const;
  std::vector<SpoilEntry> ProcessFixedRewards(const IntMap& fixedRewardInfo) const;
  void ApplySpoilModifiers(int mapFloor);
  void ClaimSpoilEntry(const SpoilEntry& entry);
  void SyncPendingSpoilsSnapshot();
  void LoadPendingSpoils();

  // Gifts
  void PrepareInitialRewardSelection();
  void EnsureInitialRewardOptionsPrepared();

  // Shop
  void PrepareCurrentMapShopState();
  void SyncCurrentMapShopStateToSaveData();
  void CommitShopGoods();
  void OnRelicObtainedForShopReplacement(int relicId);
  void TryAppendExtraShopGood(ItemType itemType, int reasonRelicId);
  void LogCurrentShopGoods(std::string_view reason) const;

  // Bar
  bool TryRest(bool isGoodRest);

  // Events
  IntMap GetAvailableEventIds();
  IntMap BuildAvailableEventIds(bool excludeAppearedEvents) const;
  std::vector<NewRouteEventOptionInfo> GetEventOptionsForNode(int eventId, int nodeId);
  bool CanTake(const std::optional<EventTrade>& trade) const;
  bool CanAfford(const EventTrade& trade) const;
  bool CanReceive(const EventTrade& trade) const;
  void Pay(const EventTrade& trade);
  void Receive(const EventTrade& trade, bool isRelicUpgraded);
  void UpgradeRandomEventRelic();
  void CompleteActiveNewRouteEvent(int eventId);

  // Ads
  AdRunSaveData& EnsureCurrentAdRunSaveDataPrepared();
  static bool GMShouldHideAds();
  void MarkCurrentRunDiedForAdRevive();

  // Endless
  void InitEndlessSpecificRunData();
  void EnsureEndlessRunDataPrepared();
  std::vector<EndlessTrialSlotState> CreateInitialEndlessTrialSlots();
  bool IsEndlessBossBeaten() const;
  bool IsEndlessMapFinished() const;
  std::optional<int> DrawEndlessSufferingGroupIdExcept(int excludedGroupId, std::optional<int> adRemainCount);
  void ResetEndlessTrialBattleRuntime();

  GameRunMode _currentRunMode = GameRunMode::Normal;
  RunSettlementState _currentRunSummary;  // Copied into the record at every save.
  std::optional<ExperienceSettlementResult> _lastExperienceSettlement;
  int _uiExitBlockCount = 0;

  Handle<lanternfall::MapCreator> _mapCreator;
  Handle<lanternfall::GameController> _gameController;
  bool _canStartBattle = false;
  bool _isMineReady = false;
  bool _isReviveOfferOpen = false;
  int _currentBattleMineCount = 0;
  int _remainingBombs = 0;
  int _placedFlagCount = 0;

  std::optional<NewFloorMapData> _currentNewFloorMap;
  int _activeNewRouteNodeId = NoNode;
  NodeType _activeNewRouteNodeType = NodeType::NormalBattle;
  int _activeNewRouteEventId = NoEvent;
  std::optional<int> _pendingLightChangedPreviousValue;  // Set while a light change waits to be announced.

  std::vector<SpoilEntry> _currentSpoils;
  bool _hasDoubledCurrentSpoilsForAd = false;
  std::vector<SpoilEntry> _currentChestRewards;
  std::vector<InitialRewardOption> _currentInitialRewardOptions;
  int _initialRewardOptionsRunSeed = 0;

  std::vector<SpoilEntry> _currentShopRelics;
  std::vector<SpoilEntry> _currentShopItems;
  bool _suppressShopRelicReplacement = false;
  bool _hasPendingAdFreeShopPurchase = false;

  int _endlessTrialCurrentBattleDamageTaken = 0;
  bool _endlessTrialCurrentBattleManualFlagPlaced = false;
  bool _endlessTrialCurrentBattleItemConsumed = false;
};

}  // namespace lanternfall
