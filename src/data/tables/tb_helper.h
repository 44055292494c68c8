/*
 * Gives the rest of the game read-only, static access to the configuration tables, with small
 * structs for settings that come in pairs or triples. The class holds no data members of its own:
 * a caller passes an id or another key and gets back a value, a reference into loaded data, or a
 * list built for that call. Many getters are links in a chain, where the id one returns is the key
 * for the next, as from an event to its option group, to an option index, to the option's text.
 * The tables have to be loaded before any getter that reads them is called. Keys are nearly all
 * plain int, so the compiler does not notice an id passed to the wrong getter.
 */
#pragma once

#include <string>
#include <vector>

#include "data/ad_placement_type.h"
#include "data/item_types.h"
#include "data/node_type.h"
#include "data/tables/battle_rows.h"
#include "data/tables/dialogue_rows.h"
#include "data/tables/endless_rows.h"
#include "data/tables/event_rows.h"
#include "data/tables/experience_rows.h"
#include "data/tables/item_rows.h"

namespace lanternfall {

// Both ends included.
struct IntRange {
  // Because both ends count, a default IntRange holds the single value 0 and is not empty. {3, 5}
  // covers Max - Min + 1 = 3 values, so loops over it need <= Max.
  int Min = 0;
  int Max = 0;
};

// Rows come first, so MapSize{7, 4} is seven rows of four columns, or 28 cells. Both fields are
// int, and a swapped initialiser still compiles.
struct MapSize {
  int Rows = 0;
  int Cols = 0;
};

// The fields carry no meaning by themselves: read them together with the type or condition that
// the neighbouring getter returns for the same id. They are floats, so a whole number such as an
// id or a count needs a conversion before it serves as a key.
struct TwoParams {
  float Param1 = 0;
  float Param2 = 0;
};

struct ThreeParams {
  float Param1 = 0;
  float Param2 = 0;
  float Param3 = 0;
};

// Holds the inputs of a price, not a price. BaseCost times Multiplier is a float, so the caller
// decides how to round it to whole coins. A default object has a Multiplier of 0, which turns any
// product into 0.
struct RelicUpgradeCostInfo {
  int BaseCost = 0;
  float Multiplier = 0;
};

// A candidate of a reward draw.
struct ItemWeight {
  int ItemId = 0;
  // Counts only relative to the other weights in the same list. With weights 30, 10 and 60 the
  // total is 100 and the first item has a 30% share; if the third is filtered out the total is 40
  // and that share becomes 75%. Sum the list actually drawn from.
  int Weight = 0;
};

// The game's one way into the configuration tables. An id that its table lacks throws
// std::out_of_range, except from the OrDefault getters (null) and the lists (empty). Lists are in
// table order, and references stay valid until the tables are loaded again.
class TBHelper {
 public:
  // Every member is static, so calls are written TBHelper::GetItemName(id) and no object is
  // needed.
  TBHelper() = delete;

  // The tables themselves
  static const TBBOSS& TBBoss();
  // The lanternfall:: prefix is required. Inside this class the plain name TBBuff means the
  // function, which hides the table type of the same name. TBBoss needs no prefix because its
  // type, TBBOSS, is spelled differently.
  static const lanternfall::TBBuff& TBBuff();
  static const lanternfall::TBChest& TBChest();
  static const lanternfall::TBCommonSetting& TBCommonSetting();
  static const lanternfall::TBDialogue& TBDialogue();
  static const lanternfall::TBDialogueEvent& TBDialogueEvent();
  static const lanternfall::TBDialogueOption& TBDialogueOption();
  static const lanternfall::TBDifficultyLevel& TBDifficultyLevel();
  static const lanternfall::TBEndlessMapFloor& TBEndlessMapFloor();
  static const lanternfall::TBEndlessTrial& TBEndlessTrial();
  static const lanternfall::TBEvent& TBEvent();
  static const lanternfall::TBEventOption& TBEventOption();
  static const lanternfall::TBExperienceFactor& TBExperienceFactor();
  static const lanternfall::TBExperienceLevel& TBExperienceLevel();
  static const lanternfall::TBExperienceProgress& TBExperienceProgress();
  static const lanternfall::TBFloor& TBFloor();
  static const lanternfall::TBFloorBuff& TBFloorBuff();
  static const lanternfall::TBIcon& TBIcon();
  static const lanternfall::TBInitialReward& TBInitialReward();
  static const lanternfall::TBItem& TBItem();
  static const lanternfall::TBLevel& TBLevel();
  static const lanternfall::TBNewFloor& TBNewFloor();
  static const lanternfall::TBNPC& TBNPC();
  static const lanternfall::TBPurifySuffering& TBPurifySuffering();
  static const lanternfall::TBShop& TBShop();
  static const lanternfall::TBSpoil& TBSpoil();
  static const lanternfall::TBSuffering& TBSuffering();
  static const lanternfall::TBSufferingGroup& TBSufferingGroup();
  static const lanternfall::TBTest& TBTest();

  // Items
  static constexpr int GetCoinItemId() { return 10001; }
  // These eight ids are compiled in, not read from a table, so they work before loading and in
  // constant expressions such as case labels. They must agree with the item table: if a row is
  // renumbered there, change the constant here too, or lookups such as GetItemName(GetHpItemId())
  // throw or find another item.
  static constexpr int GetHpItemId() { return 10002; }
  static constexpr int GetMaxHpItemId() { return 10003; }
  static constexpr int GetShieldItemId() { return 10004; }
  static constexpr int GetBlueHpItemId() { return 10005; }
  static constexpr int GetLightItemId() { return 10006; }
  static constexpr int GetMaxLightItemId() { return 10007; }
  static constexpr int GetPurificationMarkId() { return 10008; }
  static const std::vector<int>& GetItemIds();
  // Returns a reference, as the other text getters do. Binding it to const auto& avoids a copy,
  // but text that must survive a reload of the tables has to be copied into a std::string.
  static const std::string& GetItemName(int itemId);
  static const std::string& GetItemDesc(int itemId);
  static const std::string& GetItemUpgradeDesc(int itemId);
  static int GetItemIcon(int itemId);
  static int GetItemQuality(int itemId);
  static ItemType GetItemType(int itemId);
  static ItemSubType GetItemSubType(int itemId);
  static int GetItemWeight(int itemId);
  static int GetItemPrice(int itemId);
  static int GetItemUnlockLevel(int itemId);
  static IntRange GetItemMapFloorRange(int itemId);
  static bool IsItemUpgrade(int itemId);
  static bool IsItemDowngradable(int itemId);
  // Takes an icon id, not an item, buff or boss id. Pass it what GetBuffIconId or GetBossIconId
  // returns; both lookups can throw.
  static const std::string& GetIconName(int iconId);

  // Which items a shop or a battle may offer
  static bool IsItemSaleable(int itemId);
  static bool IsCurseRelic(int itemId);
  static bool IsItemAllowedForRewardSource(int itemId, RewardItemSource source);
  static bool IsItemUnlockedByExperience(int itemId, int experienceLevel);
  static bool IsItemInMapFloorRange(int itemId, int mapFloor);
  // True when the item may appear on that map.
  static bool IsItemMapFloorLimited(ItemType type, int itemId, int mapFloor, bool ignoreMaxMapFloor);
  // Returned by reference, so the list outlives the call and is shared by all callers. Copy it
  // before removing or reweighting candidates. The ForReward variants below return by value, and
  // their result belongs to the caller.
  static const std::vector<ItemWeight>& GetItemsByType(ItemType type);
  static const std::vector<ItemWeight>& GetItemsByTypeAndQuality(ItemType type, int quality);
  // The result can be empty when no item passes the filters. Check for that before drawing, since
  // the total weight is then 0.
  static std::vector<ItemWeight> GetItemsByTypeForReward(ItemType type, RewardItemSource source, int mapFloor,
                                                         bool ignoreMaxMapFloor);
  // Pass all five arguments. If the last is forgotten, the call still compiles but selects the
  // overload above, and the experience level converts to ignoreMaxMapFloor: level 5 becomes true
  // and level 0 becomes false.
  static std::vector<ItemWeight> GetItemsByTypeForReward(ItemType type, RewardItemSource source, int mapFloor,
                                                         int experienceLevel, bool ignoreMaxMapFloor);
  static std::vector<ItemWeight> GetItemsByTypeAndQualityForReward(ItemType type, int quality, RewardItemSource source,
                                                                   int mapFloor, bool ignoreMaxMapFloor);
  // The same care applies here: with five arguments instead of six, the experience level is taken
  // as ignoreMaxMapFloor by the shorter overload. Note also that quality comes before source.
  static std::vector<ItemWeight> GetItemsByTypeAndQualityForReward(ItemType type, int quality, RewardItemSource source,
                                                                   int mapFloor, int experienceLevel,
                                                                   bool ignoreMaxMapFloor);

  // Shops, spoils and chests
  static int GetShopRelicCount(int mapFloor);
  static const IntMap& GetShopRelicInfo(int mapFloor);
  static int GetShopItemCount(int mapFloor);
  static const IntMap& GetShopItemInfo(int mapFloor);
  static const IntMap& GetFixedSpoilInfo(int mapFloor, int difficulty);
  static int GetRandomSpoilCount(int mapFloor, int difficulty);
  // Use the same mapFloor and difficulty as for GetRandomSpoilCount, so that the number of draws
  // and the candidates belong together. WeightedItem is a table type distinct from ItemWeight
  // above, so the two kinds of list are not interchangeable.
  static const std::vector<WeightedItem>& GetRandomSpoilInfo(int mapFloor, int difficulty);
  static int GetChestRewardCount(int mapFloor);
  static const std::vector<WeightedItem>& GetChestRewardInfo(int mapFloor);

  // Initial rewards
  static const IntMap& GetInitialRelicReward();
  static const IntMap& GetInitialItemCount();
  static int GetInitialGold();
  // None of the initial reward getters takes a level, so the caller chooses between the plain set
  // and the OnLevel8 set. Take relics, items and gold from the same set.
  static const IntMap& GetInitialRelicRewardOnLevel8();
  static const IntMap& GetInitialItemCountOnLevel8();
  static int GetInitialGoldOnLevel8();

  // Common settings
  static int GetPlayerInitHp();
  static int GetPlayerInitMaxHp();
  static int GetPlayerInitCoin();
  static int GetBarRestResumeHp();
  static int GetBarRestCostCoin();
  static int GetBarGoodRestResumeHp();
  static int GetBarGoodRestCostCoin();
  static RelicUpgradeCostInfo GetRelicUpgradeCostInfo();
  static int GetEndlessNormalMapCountPerCycle();
  static int GetEndlessBossMapCountPerCycle();
  static int GetEndlessInitialPurificationMarkCount();
  static int GetEndlessTrialSlotCount();
  static int GetAdPlacementMaxCount(AdPlacementType placement);

  // Route maps
  static IntRange GetMapNodeDifficulty(int mapFloor, NodeType nodeType);  // {0, 0} without an entry
  static int GetMapFloorCount(int mapFloor);
  static MapSize GetMapSize(int mapFloor);
  static IntRange GetMapClearNodeNum(int mapFloor);
  static const std::vector<NewNodeInfo>& GetMapNodeInfo(int mapFloor);
  // Needs two keys: mapFloor is the number of the map, and floor is a floor inside that map, of
  // which GetMapFloorCount(mapFloor) gives the count. Swapped arguments compile and read a
  // different entry or throw.
  static int GetFloorMinNodeCount(int mapFloor, int floor);
  static int GetFloorMaxNodeCount(int mapFloor, int floor);
  static const IntMap& GetFloorNodeTypeWeight(int mapFloor, int floor);
  static int GetBattleNodeDifficulty(int mapFloor, int floor);

  // Battle boards
  static int GetLevelMineCount(int battleLevel);
  // Read width, height and mine count with the same battleLevel, since the mines have to fit that
  // board: 9 by 9 gives 81 cells. Width and height are separate calls here, whereas MapSize puts
  // rows first.
  static int GetLevelWidth(int battleLevel);
  static int GetLevelHeight(int battleLevel);
  static int GetLevelDebuffCount(int battleLevel);

  // Debuffs
  static const std::vector<int>& GetBuffIds();
  // A difficulty without buffs gives an empty list and no exception, so check the size before
  // picking an entry.
  static const std::vector<int>& GetBuffIdsByDifficulty(int difficulty);
  static const std::string& GetBuffName(int buffId);
  static const std::string& GetBuffDesc(int buffId);
  static const std::string& GetBuffUpgradeDesc(int buffId);
  static int GetBuffDifficulty(int buffId);
  static int GetBuffWeight(int buffId);
  static int GetBuffIconId(int buffId);
  static int GetBuffUnlockDifficulty(int buffId);
  // The list belongs to buffId alone. Nothing here promises that a blocked buff names buffId in
  // return, so testing whether two buffs may coexist means looking at both lists.
  static const std::vector<int>& GetBuffBlockedBuffIds(int buffId);
  static const IntMap& GetFloorBuffInfo(int mapFloor);

  // Bosses
  static const std::vector<int>& GetBossIds();
  static const std::string& GetBossName(int bossId);
  static const std::string& GetBossDesc(int bossId);
  static int GetBossIconId(int bossId);
  static int GetBossIconId2(int bossId);
  static const std::vector<int>& GetBossBlockedBuffIds(int bossId);
  static const std::vector<std::string>& GetBossInitSpeek(int bossId);

  // Difficulty levels
  static const std::string& GetDifficultyLevelName(int levelId);
  static const std::string& GetDifficultyLevelDesc(int levelId);
  static const std::string& GetDifficultyLevelEffect(int levelId);

  // Dialogue
  static const std::vector<int>& GetDialogueOptionNodeIds(int optionId);
  // A node is identified by the pair of dialogue and node id; the node id alone is not enough for
  // a lookup.
  static DialogueNodeType GetDialogueNodeType(int dialogueId, int nodeId);
  static int GetDialogueSpeakerId(int dialogueId, int nodeId);
  static const std::string& GetDialogueContent(int dialogueId, int nodeId);
  // Returns only a node id, to be used with the same dialogueId. The jump to another dialogue goes
  // through the option getters below.
  static int GetNextDialogueNodeId(int dialogueId, int nodeId);
  static int GetDialogueOptionId(int dialogueId, int nodeId);
  // Returns a list despite the singular name, so one node can name several events. Each entry is a
  // key for GetDialogueEventType.
  static const std::vector<int>& GetDialogueFinishedEventId(int dialogueId, int nodeId);
  static int GetDialogueOptionSortOrder(int optionId, int optionNodeId);
  static const std::string& GetDialogueOptionText(int optionId, int optionNodeId);
  static int GetDialogueOptionNextDialogueId(int optionId, int optionNodeId);
  // Forms one target together with GetDialogueOptionNextDialogueId. If that returns 12 and this
  // returns 3, the conversation continues at GetDialogueContent(12, 3). Using this node id with
  // the old dialogue would look up the wrong node.
  static int GetDialogueOptionNextDialogueNodeId(int optionId, int optionNodeId);
  static const std::vector<int>& GetDialogueOptionSelectedEventId(int optionId, int optionNodeId);
  static DialogueEventType GetDialogueEventType(int eventId);
  static const std::string& GetNPCName(int speakerId);
  static const std::string& GetNPCPrefabName(int speakerId);

  // Events
  static std::vector<int> GetEventIdsInMapFloor(int mapFloor);
  static std::vector<int> GetEventIdsInMapFloor(int mapFloor, int experienceLevel);
  // Leaves out the upper end of the event's map range but keeps the lower one. An event with the
  // range {2, 4} is a candidate on map 6 here, but still not on map 1.
  static std::vector<int> GetEventIdsInMapFloorIgnoreMax(int mapFloor, int experienceLevel);
  static bool IsEventUnlockedByExperience(int eventId, int experienceLevel);
  // Takes the group id from GetEventOptionGroupId, not an event id. Each returned index is then
  // used with that same group id in the option getters below.
  static const std::vector<int>& GetEventOptionIndexes(int optionGroupId);
  static const std::string& GetEventTitile(int eventId);
  static const std::string& GetEventDesc(int eventId);
  static IntRange GetEventMapFloorRange(int eventId);
  static int GetEventOptionGroupId(int eventId);
  // Stored per event, apart from the group's index list, so do not use it as the length of that
  // list.
  static int GetEventOptionCount(int eventId);
  static int GetEventWeight(int eventId);
  static int GetEventUnlockLevel(int eventId);
  static EventAppearCondition GetEventAppearCondition(int eventId);
  // Meaningful only beside GetEventAppearCondition for the same event, which says how the three
  // numbers are to be read.
  static ThreeParams GetEventAppearConditionParams(int eventId);
  static bool IsEventEnterEndlessMode(int eventId);
  static int GetOptionWeight(int optionGroupId, int optionIndex);
  static const std::string& GetOptionText(int optionGroupId, int optionIndex);
  static const std::string& GetOptionEffectText(int optionGroupId, int optionIndex);
  static const std::string& GetOptionSelectedDesc(int optionGroupId, int optionIndex);
  static EventOptionType GetEventOptionType(int optionGroupId, int optionIndex);
  static ThreeParams GetEventOptionParams(int optionGroupId, int optionIndex);

  // Experience
  static int GetMaxExperienceLevel();
  // Leaving out the last argument counts the run as unfinished, so a caller handling a completed
  // run must pass true. GetLevelProgressRequireRunComplete tells whether the entry depends on it.
  static int GetLevelProgressExp(int mapId, int floorNumber, bool isRunCompleted = false);
  static bool GetLevelProgressRequireRunComplete(int mapId, int floorNumber);
  // The four factor getters return separate settings for one FactorType, not a finished amount of
  // experience; combining them is up to the caller.
  static int GetFactorExpPerUnit(FactorType type);
  static int GetFactorUnitValue(FactorType type);
  static int GetFactorMaxExp(FactorType type);
  static int GetFactorFixedExp(FactorType type);
  static int GetLevelNeedTotalExp(int level);
  static const std::string& GetLevelRewardDesc(int level);
  static const std::vector<int>& GetLevelRewardIdList(int level);

  // Endless maps
  static const TB_EndlessMapFloor& GetEndlessMapFloor(int endlessMapId);  // the first band that holds it
  // Endless maps borrow settings from ordinary maps. The id is matched to a band: with bands 1 to
  // 5 and 6 to 10, id 7 uses the second, and where bands overlap the earlier row wins. The value
  // returned is a mapFloor for the ordinary getters.
  static int GetEndlessLevelMapFloor(int endlessMapId);
  static int GetEndlessSpoilMapFloor(int endlessMapId);
  // Each purpose has its own mapped floor, so one endless map can take its shop from one ordinary
  // map and its spoils from another. Pass this value to GetShopItemInfo, not the endless id
  // itself.
  static int GetEndlessShopMapFloor(int endlessMapId);
  static int GetEndlessChestMapFloor(int endlessMapId);
  static int GetEndlessBuffLevelMapFloor(int endlessMapId);
  // Returns a battle level, not a map floor: it is the key for GetLevelWidth, GetLevelHeight and
  // GetLevelMineCount.
  static int GetEndlessNormalBattleLevel(int endlessMapId);
  static int GetEndlessEliteBattleLevel(int endlessMapId);
  static int GetEndlessBossBattleLevel(int endlessMapId);
  static int GetEndlessItemMapFloor(int endlessMapId);
  static int GetEndlessEventMapFloor(int endlessMapId);

  // Trials
  static std::vector<const TB_EndlessTrial*> GetEndlessTrialsByLevel(int level);
  static const TB_EndlessTrial& GetEndlessTrial(int trialId);
  // Check for null before use. This pointer, like those in the list from GetEndlessTrialsByLevel,
  // refers to a table row that the caller does not own: never delete it, and do not keep it across
  // a reload.
  static const TB_EndlessTrial* GetEndlessTrialOrDefault(int trialId);
  static const std::vector<TB_EndlessTrial>& GetAllEndlessTrials();
  static const std::string& GetEndlessTrialName(int trialId);
  static const std::string& GetEndlessTrialDesc(int trialId);
  static int GetEndlessTrialLevel(int trialId);
  static int GetEndlessTrialWeight(int trialId);
  static TrialType GetEndlessTrialType(int trialId);
  static int GetEndlessTrialMaxProgress(int trialId);
  static int GetEndlessTrialRewardCount(int trialId);
  static IntRange GetEndlessTrialFloorRange(int trialId);

  // Sufferings
  static const TB_Suffering& GetSuffering(int sufferingId);
  static const TB_Suffering* GetSufferingOrDefault(int sufferingId);
  static const std::vector<TB_Suffering>& GetAllSufferings();
  static const std::string& GetSufferingName(int sufferingId);
  static const std::string& GetSufferingContent(int sufferingId);
  static int GetSufferingCost(int sufferingId);
  static int GetSufferingGainId(int sufferingId);
  static SufferingType GetSufferingType(int sufferingId);
  static TwoParams GetSufferingParams(int sufferingId);

  // Purified sufferings
  static const TB_PurifySuffering& GetPurifySuffering(int purifyId);
  // Purify ids and suffering ids are keys of separate tables, though both are int. The same number
  // can name unrelated rows, so keep the two kinds apart in callers.
  static const TB_PurifySuffering* GetPurifySufferingOrDefault(int purifyId);
  static const std::vector<TB_PurifySuffering>& GetAllPurifySufferings();
  static const std::string& GetPurifySufferingName(int purifyId);
  static const std::string& GetPurifySufferingContent(int purifyId);
  static PurifyType GetPurifySufferingType(int purifyId);
  static TwoParams GetPurifySufferingParams(int purifyId);

  // Suffering groups
  static const TB_SufferingGroup& GetSufferingGroup(int groupId);
  static const TB_SufferingGroup* GetSufferingGroupOrDefault(int groupId);
  static const std::vector<TB_SufferingGroup>& GetAllSufferingGroups();
  // The entries are suffering ids, each to be looked up with GetSuffering, which throws if the
  // group names one that its table lacks.
  static const std::vector<int>& GetSufferingGroupContainSufferingIds(int groupId);
  static int GetSufferingGroupWeight(int groupId);
  static SufferingAppearCondition GetSufferingGroupAppearCondition(int groupId);
  static TwoParams GetSufferingGroupAppearConditionParams(int groupId);

  // The sample table
  static const std::string& GetTestItemName(int id);
  static int GetIcon4(int id);
};

}  // namespace lanternfall
