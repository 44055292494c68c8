// The rules that the shipped tables must keep for the game to be playable. Numbers that only set the
// balance are left free.

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "data/record_text.h"
#include "data_fixture.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

using Content = ShippedTablesTest;

constexpr int LastMap = 4;
// The lamp and the curse relic have item rows, but no draw, fixed spoil or event may hand them
// out, so CanBeGiven leaves them out.
constexpr int LampId = 11031;
constexpr int CurseRelicId = 14001;

// Both ends belong to the range. When first is above last the set is empty, and a loop over it
// checks nothing, so that case has to be ruled out where the bounds come from a table.
std::set<int> Span(int first, int last) {
  std::set<int> values;
  for (int value = first; value <= last; ++value) values.insert(value);
  return values;
}

// Gathers the distinct values of one field over all rows, enums as their numbers. Compared with a
// Span, it shows both a value that no row uses and one outside the range.
template <class Table, class Member>
std::set<int> Column(const Table& table, Member member) {
  std::set<int> values;
  for (const auto& row : table.DataList()) values.insert(static_cast<int>(row.*member));
  return values;
}

bool IsRelic(int itemId) { return TBHelper::GetItemType(itemId) == ItemType::Relic; }

// Health, shield and light have item rows only so that events can picture them.
bool CanBeGiven(int itemId) {
  // Coins are a currency themselves, so they have to be let through before the type is tested.
  if (itemId == TBHelper::GetCoinItemId()) return true;
  return TBHelper::GetItemType(itemId) != ItemType::Currency && itemId != LampId && itemId != CurseRelicId;
}

// The digits of a colour such as #12AB34 must not pass for a number in the text.
std::string WithoutTags(const std::string& text) { return std::regex_replace(text, std::regex("<[^>]*>"), ""); }

// The number is rounded to a whole one and must not touch other digits: 5 is found in "+5%" but
// not in "15" or "50". For a negative value the caller passes its absolute size.
bool Mentions(const std::string& text, float number) {
  return std::regex_search(WithoutTags(text), std::regex(fmt::format("(^|[^0-9]){}($|[^0-9])", std::lround(number))));
}

// Items, debuffs and bosses

TEST_F(Content, HasExactlyTheItemsThatTheCodeKnows) {
  std::set<int> expected = Span(10001, 10008);
  expected.merge(Span(11001, 11050));
  expected.merge(Span(12001, 12008));
  expected.insert(CurseRelicId);
  ASSERT_THAT(TBHelper::GetItemIds(), UnorderedElementsAreArray(expected));

  // These items have a single form: CanUpgrade must be false for them and the upgrade text empty.
  // The other relics and consumables must have both.
  const std::set<int> singleForm = {11003, 11004, 11028, 11029, LampId, CurseRelicId, 12007, 12008};
  std::set<std::string> names;
  for (const TB_Item& item : TBHelper::TBItem().DataList()) {
    SCOPED_TRACE(item.ID);
    const bool isResource = item.ID < 11000;
    // The type follows from the ID: 10005 gives 1, 12003 / 1000 = 12 gives 3, and the rest, the
    // curse relic 14001 among them, give 2.
    EXPECT_EQ(item.Type, isResource ? 1 : item.ID / 1000 == 12 ? 3 : 2);
    EXPECT_TRUE(!item.Name.empty() && names.insert(item.Name).second);
    EXPECT_NE(item.Desc, "");
    EXPECT_NE(item.Desc, item.UpgradeDesc);
    EXPECT_EQ(item.CanUpgrade, !isResource && !singleForm.contains(item.ID));
    EXPECT_EQ(item.CanUpgrade, !item.UpgradeDesc.empty());
    EXPECT_EQ(TBHelper::IsCurseRelic(item.ID), item.ID == CurseRelicId);
    // A condition of the form "not A or B" binds only the rows where A holds: resources must have
    // weight 0, and saleable items a price above 0.
    EXPECT_TRUE(!isResource || item.Weight == 0);
    EXPECT_TRUE(!TBHelper::IsItemSaleable(item.ID) || item.Cost > 0);
  }
  EXPECT_EQ(Column(TBHelper::TBItem(), &TB_Item::Quality), Span(1, 6));
  // Map 4 is the last one, so these three must no longer be offered there.
  for (const int paysOffLater : {11035, 11039, 11050}) EXPECT_EQ(TBHelper::GetItemMapFloorRange(paysOffLater).Max, 3);
}

TEST_F(Content, EveryIconNamesAPictureOfItsOwn) {
  // A list and not a set, so that a picture shared by two rows turns up twice and fails the insert
  // below. A boss brings two pictures.
  std::vector<int> used;
  for (const TB_Item& item : TBHelper::TBItem().DataList()) used.push_back(item.Icon);
  for (const TB_Buff& buff : TBHelper::TBBuff().DataList()) used.push_back(buff.Icon);
  for (const TB_BOSS& boss : TBHelper::TBBoss().DataList()) used.insert(used.end(), {boss.IconId, boss.IconId2});

  std::set<std::string> names;
  for (const int iconId : used) {
    const std::string& name = TBHelper::GetIconName(iconId);
    EXPECT_NE(Resources::Current().FindSprite(name), nullptr) << name;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
}

TEST_F(Content, DebuffsComeInThreeTiersAndBlockRealOnes) {
  ASSERT_THAT(TBHelper::GetBuffIds(), UnorderedElementsAreArray(Span(70001, 70014)));
  EXPECT_EQ(Column(TBHelper::TBBuff(), &TB_Buff::BuffDifficulty), Span(1, 3));
  for (const TB_Buff& buff : TBHelper::TBBuff().DataList()) {
    SCOPED_TRACE(buff.ID);
    EXPECT_TRUE(buff.BuffWeight > 0 && buff.UnlockDifficulty <= 8);
    EXPECT_FALSE(buff.BuffName.empty() || buff.BuffDesc.empty() || buff.UpgradeBuffDesc.empty());
    // Blocking has to go both ways: if 70001 lists 70005, then 70005 must list 70001. A listed ID
    // without a row of its own therefore fails as well.
    for (const int blocked : buff.BlockedBuffIds)
      EXPECT_THAT(TBHelper::GetBuffBlockedBuffIds(blocked), Contains(buff.ID));
  }
  for (int map = 1; map <= LastMap; ++map) {
    ASSERT_FALSE(TBHelper::GetFloorBuffInfo(map).empty());
    for (const auto& [tier, weight] : TBHelper::GetFloorBuffInfo(map))
      EXPECT_TRUE(tier >= 1 && tier <= 3 && weight > 0);
  }
  ASSERT_THAT(TBHelper::GetBossIds(), ElementsAre(110001, 110002));
  for (const TB_BOSS& boss : TBHelper::TBBoss().DataList()) {
    EXPECT_GE(boss.InitSpeek.size(), 3u);
    EXPECT_THAT(TBHelper::GetBuffIds(), IsSupersetOf(boss.BlockedBuffIds));
  }
}

TEST_F(Content, HasEveryFixedRow) {
  EXPECT_EQ(Column(TBHelper::TBDifficultyLevel(), &TB_DifficultyLevel::LevelId), Span(0, 8));
  EXPECT_EQ(Column(TBHelper::TBCommonSetting(), &TB_CommonSetting::ID), Span(1, 27));
  EXPECT_EQ(Column(TBHelper::TBExperienceFactor(), &TB_ExperienceFactor::FactorType), Span(0, 5));
  EXPECT_NE(TBHelper::GetTestItemName(200001), "");
  EXPECT_GE(TBHelper::GetPlayerInitHp(), 2) << "the tutorial explodes a mine";
  EXPECT_LE(TBHelper::GetPlayerInitHp(), TBHelper::GetPlayerInitMaxHp());
  EXPECT_GE(TBHelper::GetRelicUpgradeCostInfo().Multiplier, 1.0f);
}

TEST_F(Content, EveryColourTagIsClosed) {
  // Each whole row is turned into text, so that no text column has to be named here. Well-formed
  // tags are then cut out, and an angle bracket that remains betrays a tag that is unclosed,
  // empty, nested or in an unknown colour.
  Tables::VisitFields(TBManager::LoadedTables(), [](const char* /*name*/, const auto& table) {
    for (const auto& row : table.DataList()) {
      const std::string text = ToDiagnosticText(row);
      const std::string rest =
          std::regex_replace(text, std::regex("<color=(green|red|yellow|#[0-9A-F]{6})>[^<]+</color>"), "");
      EXPECT_EQ(rest.find_first_of("<>"), std::string::npos) << text;
    }
  });
}

// Maps and boards

void ExpectPlayableBoard(int levelId, bool drawsDebuffs) {
  SCOPED_TRACE(testing::Message() << "level " << levelId);
  const TB_Level& level = TBHelper::TBLevel().Get(levelId);
  EXPECT_TRUE(level.Width >= 6 && level.Height >= 6 && level.Width <= 30);
  EXPECT_GT(level.MineCount, 0);
  EXPECT_LE(level.MineCount * 4, level.Width * level.Height) << "beyond a quarter, a board is guesswork";
  EXPECT_TRUE(!drawsDebuffs || level.CurseCount >= 1) << "the boss widget shows only after a debuff draw";
}

TEST_F(Content, RouteMapsFitTheScreenAndLeaveRoomForThreeMoreElites) {
  for (int map = 1; map <= LastMap; ++map) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    const TB_NewFloor& floor = TBHelper::TBNewFloor().Get(map);
    EXPECT_EQ(floor.Cols, 4);
    EXPECT_THAT(floor.Rows, AnyOf(4, 5));

    // The count starts at 3 to keep places for the three added elites. With 5 rows of 4 and, say,
    // 4 cleared places, 16 remain, so the maxima of the node types may come to 13 at most.
    int claimed = 3;
    for (const NewNodeInfo& info : floor.NodeInfo) {
      claimed += info.MaxCount;
      // The boss takes none of the counted places: a row for it may stand here only with both
      // counts at 0.
      EXPECT_TRUE(info.Type != static_cast<int>(NodeType::Boss) || (info.MinCount == 0 && info.MaxCount == 0));
    }
    EXPECT_LE(claimed, floor.Rows * floor.Cols - floor.MaxClearCount);

    for (const NodeType type : {NodeType::NormalBattle, NodeType::SpecialBattle, NodeType::Boss}) {
      const IntRange levels = TBHelper::GetMapNodeDifficulty(map, type);
      // Stops at a reversed range, for which the loop below would check no board at all.
      ASSERT_LE(levels.Min, levels.Max);
      for (const int level : Span(levels.Min, levels.Max)) ExpectPlayableBoard(level, type != NodeType::NormalBattle);
    }
  }
}

// Rewards

std::set<int> Drawable(ItemType type, RewardItemSource source, int map, int level) {
  std::set<int> ids;
  for (const auto& [id, weight] : TBHelper::GetItemsByTypeForReward(type, source, map, level, false)) {
    // An item of weight 0 would be listed as drawable and yet never come up, and the counts taken
    // from this set would be too high.
    EXPECT_GT(weight, 0) << id;
    ids.insert(id);
  }
  return ids;
}

// With as many draws as entries, every entry would be taken whatever its weight.
void ExpectRealDraw(int count, const std::vector<WeightedItem>& entries) {
  EXPECT_TRUE(count >= 1 && count < std::ssize(entries));
  for (const WeightedItem& entry : entries) {
    EXPECT_THAT(entry.Target, AnyOf(2, 3, 99));
    EXPECT_GT(entry.Value, 0);
  }
}

TEST_F(Content, ANewAccountFindsEveryMapStocked) {
  using enum RewardItemSource;
  EXPECT_EQ(TBHelper::GetItemUnlockLevel(TBHelper::GetCoinItemId()), 0);
  for (int map = 1; map <= LastMap; ++map) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    // The checks allow for four relics held per map, so 16 on map 4. A shop there that shows 3
    // needs at least 20 relics to choose from, so that such a player still finds it filled.
    const int relicsHeld = 4 * map;
    EXPECT_GT(std::ssize(Drawable(ItemType::Relic, Shop, map, 0)), TBHelper::GetShopRelicCount(map) + relicsHeld);
    EXPECT_GT(std::ssize(Drawable(ItemType::Consumable, Shop, map, 0)), TBHelper::GetShopItemCount(map));
    EXPECT_GT(std::ssize(Drawable(ItemType::Relic, Spoils, map, 0)), relicsHeld);
    EXPECT_FALSE(Drawable(ItemType::Consumable, Spoils, map, 0).empty());
    EXPECT_FALSE(TBHelper::GetShopRelicInfo(map).empty() || TBHelper::GetShopItemInfo(map).empty());

    ExpectRealDraw(TBHelper::GetChestRewardCount(map), TBHelper::GetChestRewardInfo(map));
    EXPECT_THAT(TBHelper::GetChestRewardInfo(map), Contains(testing::Field(&WeightedItem::Target, 2)));
    for (int tier = 1; tier <= 3; ++tier) {
      ExpectRealDraw(TBHelper::GetRandomSpoilCount(map, tier), TBHelper::GetRandomSpoilInfo(map, tier));
      EXPECT_GT(TBHelper::GetFixedSpoilInfo(map, tier).GetOr(TBHelper::GetCoinItemId()), 0);
      for (const int itemId : TBHelper::GetFixedSpoilInfo(map, tier).Keys()) EXPECT_TRUE(CanBeGiven(itemId)) << itemId;
    }
  }
}

TEST_F(Content, InitialRewardsOfferOnlyWhatTheAccountHasUnlocked) {
  // Row 1 is held against an account at level 0 and row 2 against one at level 8, so row 2 may
  // offer relics that row 1 may not.
  for (const auto& [rowId, level] : {std::pair{1, 0}, std::pair{2, 8}}) {
    const TB_InitialReward& row = TBHelper::TBInitialReward().Get(rowId);
    EXPECT_TRUE(row.CoinReward > 0 && !row.RelicReward.empty() && !row.ItemCount.empty());
    for (const auto& [id, weight] : row.RelicReward) {
      EXPECT_TRUE(IsRelic(id) && CanBeGiven(id) && TBHelper::IsItemUnlockedByExperience(id, level) && weight > 0) << id;
    }
    for (const auto& [count, weight] : row.ItemCount) EXPECT_TRUE(count > 0 && weight > 0);
  }
}

TEST_F(Content, EachAccountLevelListsExactlyWhatItUnlocks) {
  const int topLevel = TBHelper::GetMaxExperienceLevel();
  EXPECT_GE(topLevel, 10);
  std::map<int, std::vector<int>> unlocked;
  for (const TB_Item& item : TBHelper::TBItem().DataList()) unlocked[item.UnlockLevel].push_back(item.ID);
  for (const TB_Event& event : TBHelper::TBEvent().DataList()) unlocked[event.UnlockLevel].push_back(event.EventId);
  EXPECT_THAT(unlocked[0], IsSupersetOf({LampId, CurseRelicId}));
  // The highest unlock must lie exactly at the top level: beyond it nothing could be reached, and
  // below it the last level would give nothing.
  EXPECT_EQ(unlocked.rbegin()->first, topLevel);

  for (int level = 1; level <= topLevel; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    // Subscripting adds an empty list for a level that unlocks nothing, so a gap fails here.
    EXPECT_FALSE(unlocked[level].empty());
    EXPECT_THAT(TBHelper::GetLevelRewardIdList(level), UnorderedElementsAreArray(unlocked[level]));
    EXPECT_GT(TBHelper::GetLevelNeedTotalExp(level), level == 1 ? 0 : TBHelper::GetLevelNeedTotalExp(level - 1));
  }
}

TEST_F(Content, GettingFurtherIsNeverWorthLessAndAnyFirstRunGainsALevel) {
  // This start value makes even floor 0 of map 1 worth the first account level. The worth is
  // carried on from map to map, so the first floor of a map is also held against the last of the
  // map before.
  int worth = TBHelper::GetLevelNeedTotalExp(1);
  for (int map = 1; map <= LastMap; ++map) {
    for (const int floor : Span(0, TBHelper::GetMapSize(map).Rows + 1)) {
      const int next = TBHelper::GetLevelProgressExp(map, floor);
      EXPECT_GE(next, std::exchange(worth, next)) << "map " << map << ", floor " << floor;
    }
  }
  // The place is the one where the loop ended, but with the run completed, and it must be worth
  // more than merely getting there.
  const TB_ExperienceProgress& completed =
      TBHelper::TBExperienceProgress().At(LastMap, TBHelper::GetMapSize(LastMap).Rows + 1);
  EXPECT_TRUE(completed.RequireRunCompleted);
  EXPECT_GT(completed.ProgressExp, worth);
}

// Events

// What each parameter of an option type is, in order: a Cost, a Gain, an item that is Taken, an Item or
// a Relic that is given.
std::string ParameterRoles(EventOptionType type) {
  // The position in the list is the number of the option type: type 8 is "TCG", so Param1 is an
  // item taken, Param2 a cost and Param3 a gain. For a type beyond the list at() throws, so a new
  // one cannot be forgotten here.
  static const std::vector<std::string> roles = {"TR",  "TCR", "IG", "R",  "G",   "G",  "",   "G",
                                                 "TCG", "CR",  "CR", "CG", "G",   "G",  "CG", "CG",
                                                 "G",   "CG",  "CR", "CR", "CIG", "CG", "CG", "TG"};
  return type == EventOptionType::IsExitOption ? "" : roles.at(static_cast<size_t>(type));
}

std::vector<float> Parameters(const auto& row) { return {row.Param1, row.Param2, row.Param3}; }

std::vector<TB_EventOption> OptionsOf(const TB_Event& event) {
  std::vector<TB_EventOption> options;
  for (const int index : TBHelper::GetEventOptionIndexes(event.OptionGroupId)) {
    options.push_back(TBHelper::TBEventOption().At(event.OptionGroupId, index));
  }
  return options;
}

std::set<int> ItemsGivenBy(const TB_Event& event) {
  std::set<int> ids;
  for (const TB_EventOption& option : OptionsOf(event)) {
    const std::string roles = ParameterRoles(option.OptionType);
    for (size_t i = 0; i < roles.size(); ++i) {
      // Items that are taken do not count: of "TCR" only Param3 is gathered.
      if (roles[i] == 'I' || roles[i] == 'R') ids.insert(static_cast<int>(Parameters(option)[i]));
    }
  }
  return ids;
}

TEST_F(Content, EventsUseEveryRuleAndEachIsAChoiceWithAWayOut) {
  std::set<int> optionTypes = Span(0, 23);
  optionTypes.insert(99);
  EXPECT_GE(TBHelper::TBEvent().DataList().size(), 24u);
  EXPECT_EQ(Column(TBHelper::TBEventOption(), &TB_EventOption::OptionType), optionTypes);
  EXPECT_EQ(Column(TBHelper::TBEvent(), &TB_Event::AppearCondition), Span(0, 8));
  // Equal sets mean that no event points to a missing group and no group lies unused.
  EXPECT_EQ(Column(TBHelper::TBEvent(), &TB_Event::OptionGroupId),
            Column(TBHelper::TBEventOption(), &TB_EventOption::OptionGroupId));

  for (const TB_Event& event : TBHelper::TBEvent().DataList()) {
    SCOPED_TRACE(event.EventId);
    EXPECT_TRUE(event.EventId >= 13001 && event.Weight > 0 && event.MinMapFloor <= event.MaxMapFloor);
    const auto options = OptionsOf(event);
    EXPECT_EQ(std::ranges::count(options, EventOptionType::IsExitOption, &TB_EventOption::OptionType), 1);
    EXPECT_TRUE(event.OptionCount >= 2 && event.OptionCount < std::ssize(options));
    EXPECT_TRUE(event.AppearCondition == EventAppearCondition::None || event.Param1 >= 1);
    using enum EventAppearCondition;
    if (event.AppearCondition == HasRelic || event.AppearCondition == NoRelic ||
        event.AppearCondition == HasEnoughItem) {
      // Under these three conditions Param1 is an item ID: a relic for HasRelic and NoRelic, and
      // something other than a relic for HasEnoughItem.
      EXPECT_EQ(IsRelic(static_cast<int>(event.Param1)), event.AppearCondition != HasEnoughItem);
    }
  }
}

TEST_F(Content, OptionTextsMatchTheirParameters) {
  for (const TB_EventOption& option : TBHelper::TBEventOption().DataList()) {
    SCOPED_TRACE(ToDiagnosticText(option));
    EXPECT_NE(option.Text, "");
    EXPECT_TRUE(option.OptionType == EventOptionType::IsExitOption ||
                (option.Weight > 0 && !option.SelectedDesc.empty()));
    const std::string roles = ParameterRoles(option.OptionType);
    for (size_t i = 0; i < roles.size(); ++i) {
      const float value = Parameters(option)[i];
      if (roles[i] == 'C' || roles[i] == 'G') {
        // Costs are stored below 0 and gains above it, while the text gives the bare size: -5 must
        // be written as 5.
        EXPECT_TRUE(roles[i] == 'C' ? value < 0 : value > 0);
        EXPECT_TRUE(Mentions(option.EffectText, std::abs(value)));
      } else {
        const int itemId = static_cast<int>(value);
        EXPECT_THAT(option.EffectText, HasSubstr(TBHelper::GetItemName(itemId)));
        EXPECT_TRUE(CanBeGiven(itemId) && (roles[i] != 'R' || IsRelic(itemId)));
      }
    }
  }
}

// A relic that is already held is silently not given, so the player would pay for nothing.
TEST_F(Content, NoEventSellsARelicThatMayBeHeldOrIsStillLocked) {
  std::map<int, int> eventsByRelic;
  for (const TB_Event& event : TBHelper::TBEvent().DataList()) {
    for (const int itemId : ItemsGivenBy(event)) {
      SCOPED_TRACE(testing::Message() << "event " << event.EventId << ", item " << itemId);
      EXPECT_TRUE(TBHelper::IsItemUnlockedByExperience(itemId, event.UnlockLevel));
      if (!IsRelic(itemId)) continue;
      // Either the event keeps away from a player who holds the relic, or the relic comes from
      // events alone. The second way also needs this to be the one event that gives it, which the
      // count at the end of the loop ensures, and the event to stay out of the endless mode.
      const bool checks = event.AppearCondition == EventAppearCondition::NoRelic && std::lround(event.Param1) == itemId;
      const bool isOnlySource = TBHelper::GetItemSubType(itemId) == ItemSubType::EventRelic && !event.EnterEndlessMode;
      EXPECT_TRUE(checks || isOnlySource);
      EXPECT_EQ(++eventsByRelic[itemId], 1);
    }
  }
}

TEST_F(Content, ANewAccountNeverRunsOutOfEventsOnAnyMap) {
  // The sum runs on over the maps, as if no event came twice and the earlier nodes had used up
  // events that this map could show. With up to 3 event nodes per map, map 4 would need 12 events.
  int eventNodesSoFar = 0;
  for (int map = 1; map <= LastMap; ++map) {
    for (const NewNodeInfo& info : TBHelper::GetMapNodeInfo(map)) {
      if (info.Type == static_cast<int>(NodeType::Event)) eventNodesSoFar += info.MaxCount;
    }
    std::vector<int> ids = TBHelper::GetEventIdsInMapFloor(map, 0);
    // Events with a condition are left out, since the player may not meet it.
    std::erase_if(ids, [](int id) { return TBHelper::GetEventAppearCondition(id) != EventAppearCondition::None; });
    EXPECT_GE(std::ssize(ids), eventNodesSoFar) << "map " << map;
    EXPECT_TRUE(std::ranges::any_of(ids, TBHelper::IsEventEnterEndlessMode)) << "map " << map;
  }
}

TEST_F(Content, EveryRelicAndConsumableCanBeObtainedExceptTheTwoThatAreGiven) {
  std::set<int> obtainable;
  for (int map = 1; map <= LastMap; ++map) {
    for (const ItemType type : {ItemType::Relic, ItemType::Consumable}) {
      for (const RewardItemSource source : {RewardItemSource::Shop, RewardItemSource::Spoils}) {
        obtainable.merge(Drawable(type, source, map, TBHelper::GetMaxExperienceLevel()));
      }
    }
  }
  for (const TB_Event& event : TBHelper::TBEvent().DataList()) obtainable.merge(ItemsGivenBy(event));

  for (const int itemId : TBHelper::GetItemIds()) {
    if (itemId == TBHelper::GetCoinItemId()) continue;
    // This works both ways: an item that nothing gives fails, and so does the lamp if a draw
    // offers it. Coins are skipped above because they can be given but belong to neither of the
    // drawn types.
    EXPECT_EQ(obtainable.contains(itemId), CanBeGiven(itemId)) << itemId;
  }
}

// Dialogue

// Follows every path from a node, and gathers the events with which the paths end.
void WalkDialogue(int dialogueId, int nodeId, std::set<KeyPair> path, std::set<DialogueEventType>& endings) {
  SCOPED_TRACE(testing::Message() << "node " << nodeId);
  // The path is copied for each branch, so two branches may meet again in one node without being
  // taken for a loop. A real loop fails here, and the return that comes with the assertion ends
  // the recursion.
  ASSERT_TRUE(path.insert({dialogueId, nodeId}).second) << "the dialogue loops";
  const TB_Dialogue& node = TBHelper::TBDialogue().At(dialogueId, nodeId);
  EXPECT_NE(node.Content, "");
  EXPECT_NO_THROW((void)fmt::format(fmt::runtime(TBHelper::GetNPCName(node.SpeakerId)), 1));
  ASSERT_EQ(node.OnFinishedEventIds.size(), node.NodeType == DialogueNodeType::End ? 1u : 0u);

  if (node.NodeType == DialogueNodeType::End) {
    endings.insert(TBHelper::GetDialogueEventType(node.OnFinishedEventIds[0]));
  } else if (node.NodeType == DialogueNodeType::Line) {
    WalkDialogue(dialogueId, node.NextNodeId, path, endings);
  } else {
    EXPECT_GE(TBHelper::GetDialogueOptionNodeIds(node.OptionId).size(), 2u);
    for (const int optionNodeId : TBHelper::GetDialogueOptionNodeIds(node.OptionId)) {
      const TB_DialogueOption& option = TBHelper::TBDialogueOption().At(node.OptionId, optionNodeId);
      EXPECT_TRUE(option.OnSelectedEventIds.empty());
      // An option that names no other dialogue stays in the current one. Because a path can change
      // dialogues, it stores both numbers for each node.
      WalkDialogue(option.NextDialogId > 0 ? option.NextDialogId : dialogueId, option.NextNodeId, path, endings);
    }
  }
}

TEST_F(Content, EveryDialoguePathLeavesByExactlyOneEventOnItsLastLine) {
  std::set<DialogueEventType> opening;
  WalkDialogue(60001, 600011, {}, opening);
  EXPECT_THAT(opening, ElementsAre(DialogueEventType::EnterTutorial, DialogueEventType::EnterGame));

  std::set<DialogueEventType> ending;
  WalkDialogue(60003, 600031, {}, ending);
  EXPECT_THAT(ending, ElementsAre(DialogueEventType::ReturnMainMenu));
}

// The endless mode

// Far past the start of the last band and of the last trial.
constexpr int FarEndlessMap = 60;

TEST_F(Content, EveryEndlessMapHasItsRowsAndATrialForEachSlot) {
  // A negative upper end marks the last band as open, so the maps beyond this one find a row as
  // well.
  EXPECT_LT(TBHelper::GetEndlessMapFloor(FarEndlessMap).MaxFloor, 0);
  for (int map = 1; map <= FarEndlessMap; ++map) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    const TB_EndlessMapFloor& band = TBHelper::GetEndlessMapFloor(map);
    EXPECT_THAT(Span(1, LastMap), IsSupersetOf(std::set{band.LevelMapFloor, band.ShopMapFloor, band.BuffLevelMapFloor,
                                                        band.ItemMapFloor, band.EventMapFloor}));
    // Later bands have leaner spoils and chests of their own.
    for (const int tier : {1, 2, 3}) EXPECT_TRUE(TBHelper::TBSpoil().Get(band.SpoilMapFloor, tier)) << tier;
    EXPECT_TRUE(TBHelper::TBChest().GetOrDefault(band.ChestMapFloor));
    ExpectPlayableBoard(band.NormalBattleLevel, false);
    ExpectPlayableBoard(band.EliteBattleLevel, true);
    ExpectPlayableBoard(band.BossBattleLevel, true);

    for (int slot = 1; slot <= TBHelper::GetEndlessTrialSlotCount(); ++slot) {
      EXPECT_TRUE(std::ranges::any_of(TBHelper::GetEndlessTrialsByLevel(slot),
                                      [&](const TB_EndlessTrial* trial) {
                                        // At least one trial of the slot must cover the map; -1
                                        // stands for no upper end.
                                        return trial->MinFloor <= map &&
                                               (trial->MaxFloor == -1 || map <= trial->MaxFloor);
                                      }))
          << "slot " << slot;
    }
  }
  EXPECT_EQ(Column(TBHelper::TBEndlessTrial(), &TB_EndlessTrial::TrialType), Span(0, 11));
  for (const TB_EndlessTrial& trial : TBHelper::GetAllEndlessTrials()) {
    EXPECT_TRUE(trial.Weight > 0 && trial.MaxProgress > 0 && trial.RewardCount > 0) << trial.TrialId;
    EXPECT_TRUE(Mentions(trial.Desc, static_cast<float>(trial.MaxProgress))) << trial.TrialId;
  }
}

// The text gives a fraction as a percentage.
void ExpectTextGives(const std::string& text, float parameter) {
  // A parameter of 0 is unused and needs no mention. 0.25 is found as 25, since the plain value
  // would round to 0.
  EXPECT_TRUE(parameter == 0 || Mentions(text, parameter) || Mentions(text, parameter * 100)) << text;
}

TEST_F(Content, EverySufferingIsOfferedAndSaysWhatItDoes) {
  std::set<int> offered;
  int unconditioned = 0;
  for (const TB_SufferingGroup& group : TBHelper::GetAllSufferingGroups()) {
    EXPECT_TRUE(group.ContainSufferingId.size() == 3 && group.Weight > 0) << group.SufferingGroupId;
    offered.insert(group.ContainSufferingId.begin(), group.ContainSufferingId.end());
    if (group.AppearCondition == SufferingAppearCondition::None) ++unconditioned;
  }
  EXPECT_GE(unconditioned, 2) << "a video redraws the group, and never gives the same one";
  EXPECT_EQ(offered, Column(TBHelper::TBSuffering(), &TB_Suffering::SufferingId));
  EXPECT_EQ(Column(TBHelper::TBSuffering(), &TB_Suffering::GainId),
            Column(TBHelper::TBPurifySuffering(), &TB_PurifySuffering::PurifyId));
  EXPECT_EQ(Column(TBHelper::TBSuffering(), &TB_Suffering::SufferingType), Span(0, 17));
  EXPECT_EQ(Column(TBHelper::TBPurifySuffering(), &TB_PurifySuffering::PurifyType), Span(0, 21));

  for (const TB_Suffering& suffering : TBHelper::GetAllSufferings()) {
    ExpectTextGives(suffering.Content, suffering.Param1);
    ExpectTextGives(suffering.Content, suffering.Param2);
  }
  for (const TB_PurifySuffering& purified : TBHelper::GetAllPurifySufferings()) {
    ExpectTextGives(purified.Content, purified.Param2);
    if (purified.PurifyType == PurifyType::GainItem) {
      EXPECT_TRUE(CanBeGiven(static_cast<int>(purified.Param1)));
      EXPECT_THAT(purified.Content, HasSubstr(TBHelper::GetItemName(static_cast<int>(purified.Param1))));
    } else {
      ExpectTextGives(purified.Content, purified.Param1);
    }
  }
}

// What the sufferings taken so far add to a board's sides and to its number of debuffs.
struct Burden {
  float Scale = 0;
  float Curses = 0;

  // The set of burdens needs this order. It also merges equal burdens reached by different
  // choices, without which their number would multiply with each map.
  auto operator<=>(const Burden&) const = default;
};

Burden BurdenOf(const TB_Suffering& row) {
  using enum SufferingType;
  // The table holds reductions as positive amounts, so they are negated here. Types that change
  // neither the sides nor the number of debuffs add nothing.
  switch (row.SufferingType) {
    case AddMineAndMapScale:
      return {.Scale = row.Param2};
    case ReduceMapScale:
      return {.Scale = -row.Param1};
    case AddCurseCount:
    case AddCurseCountAndUpgradeRate:
      return {.Curses = row.Param1};
    case ReduceCurseAndAddUpgradeRate:
    case ReduceCurseAndAddAdvancedRate:
      return {.Curses = -row.Param1};
    default:
      return {};
  }
}

Burden BurdenOf(const TB_PurifySuffering& row) {
  using enum PurifyType;
  // As with the plain sufferings, the change of the sides is in Param2 when the type also changes
  // the mines, and in Param1 when it does not.
  switch (row.PurifyType) {
    case ReduceMineAndMapScale:
      return {.Scale = -row.Param2};
    case AddMapScale:
      return {.Scale = row.Param1};
    case ReduceCurseCount:
    case ReduceCurseAndReduceUpgradeRate:
    case ReduceCurseAndReduceAdvancedRate:
      return {.Curses = -row.Param1};
    default:
      return {};
  }
}

bool CanAppear(const TB_SufferingGroup& group, const TB_Level& elite, Burden burden) {
  using enum SufferingAppearCondition;
  // A group is judged by the longer side: an elite board of 10 by 12 with a burden of 2 counts as
  // 14.
  const float scale = static_cast<float>(std::max(elite.Width, elite.Height)) + burden.Scale;
  const float curses = static_cast<float>(elite.CurseCount) + burden.Curses;
  // The two limits may be given in either order: 14 and 10 still mean 10 to 14. Both ends belong
  // to the range, whereas the more-than and less-than conditions leave their limit out.
  const auto [low, high] = std::minmax(group.Param1, group.Param2);
  switch (group.AppearCondition) {
    case MoreThanMapScale:
      return scale > group.Param1;
    case LessThanMapScale:
      return scale < group.Param1;
    case BetweenMapScale:
      return low <= scale && scale <= high;
    case MoreThanCurseCount:
      return curses > group.Param1;
    case LessThanCurseCount:
      return curses < group.Param1;
    case BetweenCurseCount:
      return low <= curses && curses <= high;
    default:
      return true;
  }
}

// Tries every choice, plain and purified, after every boss.
TEST_F(Content, NoSequenceOfSufferingsBreaksABoardOrRemovesTheLastDebuff) {
  // Instead of following each sequence by itself, the test keeps the burdens with which a map can
  // be entered, starting with none, and works out from them those for the next map.
  std::set<Burden> reachable = {{}};
  for (int map = 1; map <= FarEndlessMap; ++map) {
    const TB_EndlessMapFloor& band = TBHelper::GetEndlessMapFloor(map);
    std::set<Burden> next;
    for (const Burden burden : reachable) {
      for (const int levelId : {band.NormalBattleLevel, band.EliteBattleLevel, band.BossBattleLevel}) {
        SCOPED_TRACE(testing::Message() << "map " << map << ", level " << levelId);
        const TB_Level& level = TBHelper::TBLevel().Get(levelId);
        // A board of 10 by 12 with a scale of -4 is left with a shorter side of 6, the least
        // allowed.
        ASSERT_GE(std::min(level.Width, level.Height) + std::lround(burden.Scale), 6);
        ASSERT_LE(level.Width + std::lround(burden.Scale), 30);
        // Normal boards draw no debuffs, so the limits on their number do not apply.
        if (levelId == band.NormalBattleLevel) continue;
        ASSERT_GE(level.CurseCount + std::lround(burden.Curses), 1);
        ASSERT_LE(level.CurseCount + std::lround(burden.Curses), 7) << "the draw may run out of debuffs";
      }
      for (const TB_SufferingGroup& group : TBHelper::GetAllSufferingGroups()) {
        if (!CanAppear(group, TBHelper::TBLevel().Get(band.EliteBattleLevel), burden)) continue;
        for (const int id : group.ContainSufferingId) {
          const TB_Suffering& suffering = TBHelper::GetSuffering(id);
          // The purified form takes the place of the plain one, so the two are alternatives and
          // are not added up.
          for (const Burden added : {BurdenOf(suffering), BurdenOf(TBHelper::GetPurifySuffering(suffering.GainId))}) {
            next.insert({burden.Scale + added.Scale, burden.Curses + added.Curses});
          }
        }
      }
    }
    // A choice is always taken, so a burden stays the same only through one that adds nothing
    // here. Groups without a condition keep the set from running empty, which would leave the
    // remaining maps unchecked.
    reachable = std::move(next);
  }
}

}  // namespace
}  // namespace lanternfall
