// The plain accessors. The rules and derived lists are in tb_helper_items.cpp and tb_helper_rules.cpp.

#include "data/tables/tb_helper.h"

#include "data/tables/tb_manager.h"

namespace lanternfall {
namespace {

// Key of the row behind GetInitialRelicReward, GetInitialItemCount and GetInitialGold.
// CheckTableContent requires it through its own list of fixed rows, so a change here needs one
// there.
constexpr int FirstInitialRewardRow = 1;
// Key of the row behind the getters ending in OnLevel8, required in the same way.
constexpr int Level8InitialRewardRow = 2;

}  // namespace

// The accessor's name differs in case from the table type and the field. Like the accessors below,
// it asks TBManager again at each call, so it follows a replacement of the tables; a reference
// kept from before does not.
const TBBOSS& TBHelper::TBBoss() { return TBManager::LoadedTables().TBBOSS; }
// The return type is looked up outside the class, where this name still means the table type.
// Inside a member body the same name means the accessor, which is why the getters below use auto
// for their rows.
const TBBuff& TBHelper::TBBuff() { return TBManager::LoadedTables().TBBuff; }
const TBChest& TBHelper::TBChest() { return TBManager::LoadedTables().TBChest; }
const TBCommonSetting& TBHelper::TBCommonSetting() { return TBManager::LoadedTables().TBCommonSetting; }
// Keyed by dialogue id and node id. On pair tables like this one Get returns null for an absent
// row and At throws, so the getters below use At there.
const TBDialogue& TBHelper::TBDialogue() { return TBManager::LoadedTables().TBDialogue; }
const TBDialogueEvent& TBHelper::TBDialogueEvent() { return TBManager::LoadedTables().TBDialogueEvent; }
// Keyed by option id, which names a group of choices, and the node id of one choice in it.
const TBDialogueOption& TBHelper::TBDialogueOption() { return TBManager::LoadedTables().TBDialogueOption; }
const TBDifficultyLevel& TBHelper::TBDifficultyLevel() { return TBManager::LoadedTables().TBDifficultyLevel; }
// The rows are bands of maps, so an endless map number is not a key here; the endless getters go
// through GetEndlessMapFloor.
const TBEndlessMapFloor& TBHelper::TBEndlessMapFloor() { return TBManager::LoadedTables().TBEndlessMapFloor; }
const TBEndlessTrial& TBHelper::TBEndlessTrial() { return TBManager::LoadedTables().TBEndlessTrial; }
const TBEvent& TBHelper::TBEvent() { return TBManager::LoadedTables().TBEvent; }
const TBEventOption& TBHelper::TBEventOption() { return TBManager::LoadedTables().TBEventOption; }
// Keyed by FactorType and not by a plain number.
const TBExperienceFactor& TBHelper::TBExperienceFactor() { return TBManager::LoadedTables().TBExperienceFactor; }
const TBExperienceLevel& TBHelper::TBExperienceLevel() { return TBManager::LoadedTables().TBExperienceLevel; }
const TBExperienceProgress& TBHelper::TBExperienceProgress() { return TBManager::LoadedTables().TBExperienceProgress; }
// Keyed by map and floor. CheckTableContent has no test for this table, so its getters can still
// throw for an absent pair after the check has passed.
const TBFloor& TBHelper::TBFloor() { return TBManager::LoadedTables().TBFloor; }
const TBFloorBuff& TBHelper::TBFloorBuff() { return TBManager::LoadedTables().TBFloorBuff; }
const TBIcon& TBHelper::TBIcon() { return TBManager::LoadedTables().TBIcon; }
const TBInitialReward& TBHelper::TBInitialReward() { return TBManager::LoadedTables().TBInitialReward; }
const TBItem& TBHelper::TBItem() { return TBManager::LoadedTables().TBItem; }
const TBLevel& TBHelper::TBLevel() { return TBManager::LoadedTables().TBLevel; }
const TBNewFloor& TBHelper::TBNewFloor() { return TBManager::LoadedTables().TBNewFloor; }
const TBNPC& TBHelper::TBNPC() { return TBManager::LoadedTables().TBNPC; }
const TBPurifySuffering& TBHelper::TBPurifySuffering() { return TBManager::LoadedTables().TBPurifySuffering; }
const TBShop& TBHelper::TBShop() { return TBManager::LoadedTables().TBShop; }
const TBSpoil& TBHelper::TBSpoil() { return TBManager::LoadedTables().TBSpoil; }
const TBSuffering& TBHelper::TBSuffering() { return TBManager::LoadedTables().TBSuffering; }
const TBSufferingGroup& TBHelper::TBSufferingGroup() { return TBManager::LoadedTables().TBSufferingGroup; }
const TBTest& TBHelper::TBTest() { return TBManager::LoadedTables().TBTest; }

// Items

const std::string& TBHelper::GetItemName(int itemId) { return TBItem().Get(itemId).Name; }
// An unknown id throws std::out_of_range, as in the other getters built on Get. The text is not
// copied: the reference points into the row and lasts as long as the loaded tables.
const std::string& TBHelper::GetItemDesc(int itemId) { return TBItem().Get(itemId).Desc; }
const std::string& TBHelper::GetItemUpgradeDesc(int itemId) { return TBItem().Get(itemId).UpgradeDesc; }
// An icon id, to be passed to GetIconName for the sprite. CheckTableContent makes sure that it
// names a row.
int TBHelper::GetItemIcon(int itemId) { return TBItem().Get(itemId).Icon; }
int TBHelper::GetItemQuality(int itemId) { return TBItem().Get(itemId).Quality; }
// The row holds the type as a plain number, and the cast does not test whether an enumerator has
// that value.
ItemType TBHelper::GetItemType(int itemId) { return static_cast<ItemType>(TBItem().Get(itemId).Type); }
ItemSubType TBHelper::GetItemSubType(int itemId) { return static_cast<ItemSubType>(TBItem().Get(itemId).SubType); }
// Not negative once CheckTableContent has passed; zero is allowed.
int TBHelper::GetItemWeight(int itemId) { return TBItem().Get(itemId).Weight; }
int TBHelper::GetItemPrice(int itemId) { return TBItem().Get(itemId).Cost; }
int TBHelper::GetItemUnlockLevel(int itemId) { return TBItem().Get(itemId).UnlockLevel; }
// Both ends are passed on just as the row has them.
IntRange TBHelper::GetItemMapFloorRange(int itemId) {
  const auto& row = TBItem().Get(itemId);
  return {row.MinMapFloor, row.MaxMapFloor};
}
bool TBHelper::IsItemUpgrade(int itemId) { return TBItem().Get(itemId).CanUpgrade; }
// Reads the same flag as IsItemUpgrade, so the two answers agree for any item.
bool TBHelper::IsItemDowngradable(int itemId) { return TBItem().Get(itemId).CanUpgrade; }
// The second step of an icon lookup, for the ids that GetItemIcon, GetBuffIconId and the two boss
// getters return.
const std::string& TBHelper::GetIconName(int iconId) { return TBIcon().Get(iconId).SpriteName; }

// Shops, spoils and chests

int TBHelper::GetShopRelicCount(int mapFloor) { return TBShop().Get(mapFloor).RelicCount; }
// The argument is a row key of the shop table. For an endless map, first turn the map number into
// such a key with GetEndlessShopMapFloor. The content check makes sure that the map returned has
// entries to draw from.
const IntMap& TBHelper::GetShopRelicInfo(int mapFloor) { return TBShop().Get(mapFloor).RelicInfo; }
int TBHelper::GetShopItemCount(int mapFloor) { return TBShop().Get(mapFloor).ItemCount; }
const IntMap& TBHelper::GetShopItemInfo(int mapFloor) { return TBShop().Get(mapFloor).ItemInfo; }
// The difficulty is the tier of the battle, 1 for normal, 2 for elite and 3 for boss. The result
// maps item ids to counts and may be empty.
const IntMap& TBHelper::GetFixedSpoilInfo(int mapFloor, int difficulty) {
  return TBSpoil().At(mapFloor, difficulty).FixedRewardInfo;
}
// Goes with GetRandomSpoilInfo, which has the entries for the same pair of keys.
int TBHelper::GetRandomSpoilCount(int mapFloor, int difficulty) {
  return TBSpoil().At(mapFloor, difficulty).RandomCount;
}
// May be empty, since the content check tests the values of the entries but does not ask for any.
const std::vector<WeightedItem>& TBHelper::GetRandomSpoilInfo(int mapFloor, int difficulty) {
  return TBSpoil().At(mapFloor, difficulty).RandomRewardInfo;
}
int TBHelper::GetChestRewardCount(int mapFloor) { return TBChest().Get(mapFloor).RewardCount; }
// As with the random spoils, a caller must be ready for an empty list.
const std::vector<WeightedItem>& TBHelper::GetChestRewardInfo(int mapFloor) {
  return TBChest().Get(mapFloor).RewardInfo;
}

// Initial rewards

const IntMap& TBHelper::GetInitialRelicReward() { return TBInitialReward().Get(FirstInitialRewardRow).RelicReward; }
// The keys are the possible counts and the values their weights, so the result is something to
// draw from and not a count for each item.
const IntMap& TBHelper::GetInitialItemCount() { return TBInitialReward().Get(FirstInitialRewardRow).ItemCount; }
int TBHelper::GetInitialGold() { return TBInitialReward().Get(FirstInitialRewardRow).CoinReward; }
// Keys are relic ids and values their weights, as in the first row.
const IntMap& TBHelper::GetInitialRelicRewardOnLevel8() {
  return TBInitialReward().Get(Level8InitialRewardRow).RelicReward;
}
const IntMap& TBHelper::GetInitialItemCountOnLevel8() {
  return TBInitialReward().Get(Level8InitialRewardRow).ItemCount;
}
// Read from the reward row, separately from the starting coins in the common settings.
int TBHelper::GetInitialGoldOnLevel8() { return TBInitialReward().Get(Level8InitialRewardRow).CoinReward; }

// Common settings

int TBHelper::GetPlayerInitHp() { return TBCommonSetting().Get(1).Value1; }
// The literals in this group are row keys of the settings table. CheckTableContent requires rows 1
// to 27 and a Value1 that is not negative in each, so after that check these getters do not throw.
int TBHelper::GetPlayerInitMaxHp() { return TBCommonSetting().Get(2).Value1; }
int TBHelper::GetPlayerInitCoin() { return TBCommonSetting().Get(3).Value1; }
int TBHelper::GetBarRestResumeHp() { return TBCommonSetting().Get(4).Value1; }
int TBHelper::GetBarRestCostCoin() { return TBCommonSetting().Get(5).Value1; }
int TBHelper::GetBarGoodRestResumeHp() { return TBCommonSetting().Get(6).Value1; }
int TBHelper::GetBarGoodRestCostCoin() { return TBCommonSetting().Get(7).Value1; }
// Needs both values of its row, where the other settings use Value1 alone. The content check does
// not test Value2.
RelicUpgradeCostInfo TBHelper::GetRelicUpgradeCostInfo() {
  const auto& row = TBCommonSetting().Get(8);
  return {row.Value1, row.Value2};
}
int TBHelper::GetEndlessNormalMapCountPerCycle() { return TBCommonSetting().Get(9).Value1; }
int TBHelper::GetEndlessBossMapCountPerCycle() { return TBCommonSetting().Get(10).Value1; }
int TBHelper::GetEndlessInitialPurificationMarkCount() { return TBCommonSetting().Get(11).Value1; }
// CheckTrialSlots reads the same row and makes sure that each slot from 1 to this count has a
// trial to draw on every map, so the key must match the constant there.
int TBHelper::GetEndlessTrialSlotCount() { return TBCommonSetting().Get(12).Value1; }
// The number behind the enumerator is itself the row key, so a new placement needs a value equal
// to its setting's id. That row is guaranteed as long as the id is within the range required by
// the content check.
int TBHelper::GetAdPlacementMaxCount(AdPlacementType placement) {
  return TBCommonSetting().Get(static_cast<int>(placement)).Value1;
}

// Route maps

MapSize TBHelper::GetMapSize(int mapFloor) {
  // One lookup serves both fields. The order is rows first, then columns.
  const auto& row = TBNewFloor().Get(mapFloor);
  return {row.Rows, row.Cols};
}
IntRange TBHelper::GetMapClearNodeNum(int mapFloor) {
  const auto& row = TBNewFloor().Get(mapFloor);
  return {row.MinClearCount, row.MaxClearCount};
}
// Entries keep the order of the file, and that order matters: CheckBattleLevels takes the first
// entry of a node kind as the one that sets its battle levels.
const std::vector<NewNodeInfo>& TBHelper::GetMapNodeInfo(int mapFloor) { return TBNewFloor().Get(mapFloor).NodeInfo; }
// The first argument is the map and the second a floor within it; swapping them compiles and finds
// another row or throws.
int TBHelper::GetFloorMinNodeCount(int mapFloor, int floor) { return TBFloor().At(mapFloor, floor).MinCount; }
int TBHelper::GetFloorMaxNodeCount(int mapFloor, int floor) { return TBFloor().At(mapFloor, floor).MaxCount; }
// Keys are node types and values their weights, going by the name; the content check does not test
// them.
const IntMap& TBHelper::GetFloorNodeTypeWeight(int mapFloor, int floor) {
  return TBFloor().At(mapFloor, floor).NodeInfo;
}
int TBHelper::GetBattleNodeDifficulty(int mapFloor, int floor) {
  return TBFloor().At(mapFloor, floor).BattleNodeDifficulty;
}

// Battle boards

int TBHelper::GetLevelMineCount(int battleLevel) { return TBLevel().Get(battleLevel).MineCount; }
// At least 1 after the content check, as is the height.
int TBHelper::GetLevelWidth(int battleLevel) { return TBLevel().Get(battleLevel).Width; }
int TBHelper::GetLevelHeight(int battleLevel) { return TBLevel().Get(battleLevel).Height; }
// The column is called CurseCount; the rest of this interface speaks of debuffs.
int TBHelper::GetLevelDebuffCount(int battleLevel) { return TBLevel().Get(battleLevel).CurseCount; }

// Debuffs

const std::string& TBHelper::GetBuffName(int buffId) { return TBBuff().Get(buffId).BuffName; }
const std::string& TBHelper::GetBuffDesc(int buffId) { return TBBuff().Get(buffId).BuffDesc; }
const std::string& TBHelper::GetBuffUpgradeDesc(int buffId) { return TBBuff().Get(buffId).UpgradeBuffDesc; }
// TableIndexes groups the debuff ids by this same column.
int TBHelper::GetBuffDifficulty(int buffId) { return TBBuff().Get(buffId).BuffDifficulty; }
int TBHelper::GetBuffWeight(int buffId) { return TBBuff().Get(buffId).BuffWeight; }
int TBHelper::GetBuffIconId(int buffId) { return TBBuff().Get(buffId).Icon; }
int TBHelper::GetBuffUnlockDifficulty(int buffId) { return TBBuff().Get(buffId).UnlockDifficulty; }
// The ids are not looked up by the content check, so one of them may have no row; compare them
// with other ids rather than passing them on to a throwing getter.
const std::vector<int>& TBHelper::GetBuffBlockedBuffIds(int buffId) { return TBBuff().Get(buffId).BlockedBuffIds; }
// Has at least one entry and no negative weight after the content check. An endless map has to be
// translated by GetEndlessBuffLevelMapFloor first.
const IntMap& TBHelper::GetFloorBuffInfo(int mapFloor) { return TBFloorBuff().Get(mapFloor).BuffInfo; }

// Bosses

const std::string& TBHelper::GetBossName(int bossId) { return TBBoss().Get(bossId).Name; }
const std::string& TBHelper::GetBossDesc(int bossId) { return TBBoss().Get(bossId).Desc; }
int TBHelper::GetBossIconId(int bossId) { return TBBoss().Get(bossId).IconId; }
// A second icon beside GetBossIconId; both are required to name a row of the icon table.
int TBHelper::GetBossIconId2(int bossId) { return TBBoss().Get(bossId).IconId2; }
// Like the blocked lists of the debuffs, these ids are not looked up by the content check.
const std::vector<int>& TBHelper::GetBossBlockedBuffIds(int bossId) { return TBBoss().Get(bossId).BlockedBuffIds; }
const std::vector<std::string>& TBHelper::GetBossInitSpeek(int bossId) { return TBBoss().Get(bossId).InitSpeek; }

// Difficulty levels

const std::string& TBHelper::GetDifficultyLevelName(int levelId) { return TBDifficultyLevel().Get(levelId).Name; }
// Rows 0 to 8 are required, so level 0 is a valid argument.
const std::string& TBHelper::GetDifficultyLevelDesc(int levelId) { return TBDifficultyLevel().Get(levelId).Desc; }
const std::string& TBHelper::GetDifficultyLevelEffect(int levelId) { return TBDifficultyLevel().Get(levelId).Effect; }

// Dialogue

DialogueNodeType TBHelper::GetDialogueNodeType(int dialogueId, int nodeId) {
  // The type decides which other getters matter for a node: a Line goes on by
  // GetNextDialogueNodeId, a Select by GetDialogueOptionId.
  return TBDialogue().At(dialogueId, nodeId).NodeType;
}
// A key for GetNPCName and GetNPCPrefabName; the content check makes sure that the row exists.
int TBHelper::GetDialogueSpeakerId(int dialogueId, int nodeId) { return TBDialogue().At(dialogueId, nodeId).SpeakerId; }
const std::string& TBHelper::GetDialogueContent(int dialogueId, int nodeId) {
  return TBDialogue().At(dialogueId, nodeId).Content;
}
// Zero or less on a Line node means that the dialogue ends, so test the value before using it as a
// key. A positive one belongs to the same dialogue id.
int TBHelper::GetNextDialogueNodeId(int dialogueId, int nodeId) {
  return TBDialogue().At(dialogueId, nodeId).NextNodeId;
}
// Names a group of options, not a single one. The node ids of its choices are in TableIndexes, and
// each of them together with this id makes a key for the option getters.
int TBHelper::GetDialogueOptionId(int dialogueId, int nodeId) { return TBDialogue().At(dialogueId, nodeId).OptionId; }
// The ids lead to GetDialogueEventType; an empty list is allowed and means that there is nothing
// to look up.
const std::vector<int>& TBHelper::GetDialogueFinishedEventId(int dialogueId, int nodeId) {
  return TBDialogue().At(dialogueId, nodeId).OnFinishedEventIds;
}
int TBHelper::GetDialogueOptionSortOrder(int optionId, int optionNodeId) {
  return TBDialogueOption().At(optionId, optionNodeId).SortOrder;
}
const std::string& TBHelper::GetDialogueOptionText(int optionId, int optionNodeId) {
  return TBDialogueOption().At(optionId, optionNodeId).Text;
}
// Zero or less stands for the current dialogue, which the caller must put in its place before the
// next lookup. From dialogue 60001, a result of 0 leads to a node of 60001 again.
int TBHelper::GetDialogueOptionNextDialogueId(int optionId, int optionNodeId) {
  return TBDialogueOption().At(optionId, optionNodeId).NextDialogId;
}
// Positive for each option that a Select node offers, once the content check has passed. It
// belongs to the dialogue found by way of GetDialogueOptionNextDialogueId.
int TBHelper::GetDialogueOptionNextDialogueNodeId(int optionId, int optionNodeId) {
  return TBDialogueOption().At(optionId, optionNodeId).NextNodeId;
}
// These ids are keys of the dialogue event table, checked even for options that no node offers.
const std::vector<int>& TBHelper::GetDialogueOptionSelectedEventId(int optionId, int optionNodeId) {
  return TBDialogueOption().At(optionId, optionNodeId).OnSelectedEventIds;
}
DialogueEventType TBHelper::GetDialogueEventType(int eventId) { return TBDialogueEvent().Get(eventId).EventType; }
const std::string& TBHelper::GetNPCName(int speakerId) { return TBNPC().Get(speakerId).Name; }
const std::string& TBHelper::GetNPCPrefabName(int speakerId) { return TBNPC().Get(speakerId).PrefabName; }

// Events

const std::string& TBHelper::GetEventTitile(int eventId) { return TBEvent().Get(eventId).Titile; }
const std::string& TBHelper::GetEventDesc(int eventId) { return TBEvent().Get(eventId).Desc; }
// The limits come straight from the row, and the content check does not compare them.
IntRange TBHelper::GetEventMapFloorRange(int eventId) {
  const auto& row = TBEvent().Get(eventId);
  return {row.MinMapFloor, row.MaxMapFloor};
}
// The first half of the key for the option getters below. TableIndexes lists the option indexes
// that go with it.
int TBHelper::GetEventOptionGroupId(int eventId) { return TBEvent().Get(eventId).OptionGroupId; }
// A number stored in the event row, not a count of the rows in its option group, so the two can
// differ.
int TBHelper::GetEventOptionCount(int eventId) { return TBEvent().Get(eventId).OptionCount; }
int TBHelper::GetEventWeight(int eventId) { return TBEvent().Get(eventId).Weight; }
int TBHelper::GetEventUnlockLevel(int eventId) { return TBEvent().Get(eventId).UnlockLevel; }
EventAppearCondition TBHelper::GetEventAppearCondition(int eventId) { return TBEvent().Get(eventId).AppearCondition; }
// Returned by value, so the result stays usable after the tables are replaced. What the numbers
// mean depends on GetEventAppearCondition.
ThreeParams TBHelper::GetEventAppearConditionParams(int eventId) {
  const auto& row = TBEvent().Get(eventId);
  return {row.Param1, row.Param2, row.Param3};
}
bool TBHelper::IsEventEnterEndlessMode(int eventId) { return TBEvent().Get(eventId).EnterEndlessMode; }
// The first argument is the option group and not the event id; take it from GetEventOptionGroupId.
int TBHelper::GetOptionWeight(int optionGroupId, int optionIndex) {
  return TBEventOption().At(optionGroupId, optionIndex).Weight;
}
const std::string& TBHelper::GetOptionText(int optionGroupId, int optionIndex) {
  return TBEventOption().At(optionGroupId, optionIndex).Text;
}
const std::string& TBHelper::GetOptionEffectText(int optionGroupId, int optionIndex) {
  return TBEventOption().At(optionGroupId, optionIndex).EffectText;
}
const std::string& TBHelper::GetOptionSelectedDesc(int optionGroupId, int optionIndex) {
  return TBEventOption().At(optionGroupId, optionIndex).SelectedDesc;
}
// Determines how GetEventOptionParams is to be read. For an exchange of relic for relic, the first
// two parameters are item ids, as ItemParameters in the content check has it.
EventOptionType TBHelper::GetEventOptionType(int optionGroupId, int optionIndex) {
  return TBEventOption().At(optionGroupId, optionIndex).OptionType;
}
// The getter does no rounding. A parameter that names an item has to be rounded half to even
// first, as the content check does, so that both arrive at the same row.
ThreeParams TBHelper::GetEventOptionParams(int optionGroupId, int optionIndex) {
  const auto& row = TBEventOption().At(optionGroupId, optionIndex);
  return {row.Param1, row.Param2, row.Param3};
}

// Experience

int TBHelper::GetFactorExpPerUnit(FactorType type) { return TBExperienceFactor().Get(type).ExpPerUnit; }
// Not among the fields that CheckSettingsAndExperience tests, so zero is possible here, unlike a
// negative ExpPerUnit.
int TBHelper::GetFactorUnitValue(FactorType type) { return TBExperienceFactor().Get(type).UnitValue; }
int TBHelper::GetFactorMaxExp(FactorType type) { return TBExperienceFactor().Get(type).MaxExp; }
int TBHelper::GetFactorFixedExp(FactorType type) { return TBExperienceFactor().Get(type).FixedExp; }
// Levels run from 1 to the highest row without a gap. Asking for the level after the last one
// throws, so a caller that counts up must stop at the top.
int TBHelper::GetLevelNeedTotalExp(int level) { return TBExperienceLevel().Get(level).NeedTotalExp; }
const std::string& TBHelper::GetLevelRewardDesc(int level) { return TBExperienceLevel().Get(level).RewardDesc; }
// Mixes two kinds of ids: those below 13001 are items and the rest are events, so pick the getter
// by the size of the id.
const std::vector<int>& TBHelper::GetLevelRewardIdList(int level) { return TBExperienceLevel().Get(level).RewardList; }

// Endless maps

int TBHelper::GetEndlessLevelMapFloor(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).LevelMapFloor; }
// The argument is an endless map number and the result a map key for the spoil getters. An endless
// boss battle reads GetFixedSpoilInfo with this result and tier 3.
int TBHelper::GetEndlessSpoilMapFloor(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).SpoilMapFloor; }
int TBHelper::GetEndlessShopMapFloor(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).ShopMapFloor; }
int TBHelper::GetEndlessChestMapFloor(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).ChestMapFloor; }
int TBHelper::GetEndlessBuffLevelMapFloor(int endlessMapId) {
  return GetEndlessMapFloor(endlessMapId).BuffLevelMapFloor;
}
// Already a battle level, to be passed straight to getters such as GetLevelWidth, with no route
// map in between.
int TBHelper::GetEndlessNormalBattleLevel(int endlessMapId) {
  return GetEndlessMapFloor(endlessMapId).NormalBattleLevel;
}
int TBHelper::GetEndlessEliteBattleLevel(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).EliteBattleLevel; }
int TBHelper::GetEndlessBossBattleLevel(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).BossBattleLevel; }
// Like the event map below, this column is not looked up in any table by CheckEndlessBands.
int TBHelper::GetEndlessItemMapFloor(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).ItemMapFloor; }
int TBHelper::GetEndlessEventMapFloor(int endlessMapId) { return GetEndlessMapFloor(endlessMapId).EventMapFloor; }

// Trials

const TB_EndlessTrial& TBHelper::GetEndlessTrial(int trialId) { return TBEndlessTrial().Get(trialId); }
// Null for an unknown id, where GetEndlessTrial throws. Suited to ids that may no longer have a
// row.
const TB_EndlessTrial* TBHelper::GetEndlessTrialOrDefault(int trialId) {
  return TBEndlessTrial().GetOrDefault(trialId);
}
// The table's own rows in file order, not a copy, so the reference is subject to the same lifetime
// as the tables.
const std::vector<TB_EndlessTrial>& TBHelper::GetAllEndlessTrials() { return TBEndlessTrial().DataList(); }
const std::string& TBHelper::GetEndlessTrialName(int trialId) { return TBEndlessTrial().Get(trialId).Name; }
const std::string& TBHelper::GetEndlessTrialDesc(int trialId) { return TBEndlessTrial().Get(trialId).Desc; }
// The number of the slot that can draw this trial, counted from 1.
int TBHelper::GetEndlessTrialLevel(int trialId) { return TBEndlessTrial().Get(trialId).Level; }
int TBHelper::GetEndlessTrialWeight(int trialId) { return TBEndlessTrial().Get(trialId).Weight; }
TrialType TBHelper::GetEndlessTrialType(int trialId) { return TBEndlessTrial().Get(trialId).TrialType; }
int TBHelper::GetEndlessTrialMaxProgress(int trialId) { return TBEndlessTrial().Get(trialId).MaxProgress; }
int TBHelper::GetEndlessTrialRewardCount(int trialId) { return TBEndlessTrial().Get(trialId).RewardCount; }
// An upper end of -1 means no end, so test for it before comparing: a plain check of map against
// the maximum would shut out every map from 1 on.
IntRange TBHelper::GetEndlessTrialFloorRange(int trialId) {
  const auto& row = TBEndlessTrial().Get(trialId);
  return {row.MinFloor, row.MaxFloor};
}

// Sufferings

const TB_Suffering& TBHelper::GetSuffering(int sufferingId) { return TBSuffering().Get(sufferingId); }
// The lookup for ids that may be unknown; test the pointer before use.
const TB_Suffering* TBHelper::GetSufferingOrDefault(int sufferingId) { return TBSuffering().GetOrDefault(sufferingId); }
const std::vector<TB_Suffering>& TBHelper::GetAllSufferings() { return TBSuffering().DataList(); }
const std::string& TBHelper::GetSufferingName(int sufferingId) { return TBSuffering().Get(sufferingId).Name; }
const std::string& TBHelper::GetSufferingContent(int sufferingId) { return TBSuffering().Get(sufferingId).Content; }
int TBHelper::GetSufferingCost(int sufferingId) { return TBSuffering().Get(sufferingId).Cost; }
// The key of the purified form, for GetPurifySuffering and its companions. The content check makes
// sure that it exists.
int TBHelper::GetSufferingGainId(int sufferingId) { return TBSuffering().Get(sufferingId).GainId; }
SufferingType TBHelper::GetSufferingType(int sufferingId) { return TBSuffering().Get(sufferingId).SufferingType; }
// A copy of both values, whose meaning depends on GetSufferingType.
TwoParams TBHelper::GetSufferingParams(int sufferingId) {
  const auto& row = TBSuffering().Get(sufferingId);
  return {row.Param1, row.Param2};
}

// Purified sufferings

const TB_PurifySuffering& TBHelper::GetPurifySuffering(int purifyId) { return TBPurifySuffering().Get(purifyId); }
// Null for an id without a row, so it can also serve to test whether one exists.
const TB_PurifySuffering* TBHelper::GetPurifySufferingOrDefault(int purifyId) {
  return TBPurifySuffering().GetOrDefault(purifyId);
}
const std::vector<TB_PurifySuffering>& TBHelper::GetAllPurifySufferings() { return TBPurifySuffering().DataList(); }
const std::string& TBHelper::GetPurifySufferingName(int purifyId) { return TBPurifySuffering().Get(purifyId).Name; }
const std::string& TBHelper::GetPurifySufferingContent(int purifyId) {
  return TBPurifySuffering().Get(purifyId).Content;
}
// For GainItem the first parameter is an item id, which the content check looks up after rounding.
PurifyType TBHelper::GetPurifySufferingType(int purifyId) { return TBPurifySuffering().Get(purifyId).PurifyType; }
// Unrounded, so round the first value half to even before using it as an item id.
TwoParams TBHelper::GetPurifySufferingParams(int purifyId) {
  const auto& row = TBPurifySuffering().Get(purifyId);
  return {row.Param1, row.Param2};
}

// Suffering groups

const TB_SufferingGroup& TBHelper::GetSufferingGroup(int groupId) { return TBSufferingGroup().Get(groupId); }
const TB_SufferingGroup* TBHelper::GetSufferingGroupOrDefault(int groupId) {
  return TBSufferingGroup().GetOrDefault(groupId);
}
const std::vector<TB_SufferingGroup>& TBHelper::GetAllSufferingGroups() { return TBSufferingGroup().DataList(); }
// Each id names a suffering row after the content check. The list may be empty, so a draw from it
// needs a test first.
const std::vector<int>& TBHelper::GetSufferingGroupContainSufferingIds(int groupId) {
  return TBSufferingGroup().Get(groupId).ContainSufferingId;
}
// The weight of the whole group; the suffering getters here offer no weight for a single member.
int TBHelper::GetSufferingGroupWeight(int groupId) { return TBSufferingGroup().Get(groupId).Weight; }
SufferingAppearCondition TBHelper::GetSufferingGroupAppearCondition(int groupId) {
  return TBSufferingGroup().Get(groupId).AppearCondition;
}
// To be read together with GetSufferingGroupAppearCondition for the same group.
TwoParams TBHelper::GetSufferingGroupAppearConditionParams(int groupId) {
  const auto& row = TBSufferingGroup().Get(groupId);
  return {row.Param1, row.Param2};
}

// The sample table

const std::string& TBHelper::GetTestItemName(int id) { return TBTest().Get(id).Name; }
// The content check does not look this value up in the icon table.
int TBHelper::GetIcon4(int id) { return TBTest().Get(id).Icon4; }

}  // namespace lanternfall
