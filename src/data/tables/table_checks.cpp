/*
 * Tests the rows of the loaded configuration tables against the uses the game makes of them and
 * throws at the first fault. CheckTableContent runs the passes in a fixed order. The row by row
 * passes go through ForEachRow, which hands the visitor a row together with a RowCheck that knows
 * the row's place and words the message. Find hides the difference between tables with one key
 * column and tables with two. The passes change nothing and share just the const Tables, but the
 * required rows must be proven first, since later passes read some of them through Get, which
 * throws a different exception.
 */
#include "data/tables/table_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/item_types.h"
#include "data/node_type.h"
#include "data/tables/tables.h"

namespace lanternfall {
namespace {

// Rows that the code asks for by a fixed key.
constexpr int NormalMapCount = 4;
// Inclusive, and the levels start at 0, so nine rows are required.
constexpr int MaxDifficultyLevel = 8;
constexpr int SpoilTierCount = 3;  // normal, elite and boss battles
// Also the bound up to which CheckSettingsAndExperience tests Value1, so a new setting read by the
// code needs this raised.
constexpr int LastCommonSettingId = 27;
// Must lie within 1 to LastCommonSettingId, because CheckTrialSlots reads this row with the
// throwing Get.
constexpr int TrialSlotCountSetting = 12;
constexpr int FirstResourceItemId = 10001;  // coins, health and the other counted resources
constexpr int LastResourceItemId = 10008;
// The same two rows that TBHelper reads for the initial rewards; the lists must change together.
constexpr std::array InitialRewardRows = {1, 2};
// Pairs of dialogue id and node id, the key order of TBDialogue.
constexpr std::array FixedDialogueStarts = {KeyPair{60001, 600011}, KeyPair{60003, 600031}};

// A level's reward below this id is an item, from it on an event.
constexpr int FirstEventId = 13001;
// For trials just this exact value means no end, while CheckEndlessBands takes any negative
// MaxFloor as open.
constexpr int OpenTrialEnd = -1;
// Sorts after every real end. Adding 1 to it would overflow, so it is tested for before any such
// step.
constexpr std::int64_t NoEnd = std::numeric_limits<std::int64_t>::max();

// One overload for each kind of table key, so the message builders can take any of them; an enum
// key prints as its number.
std::string KeyText(int key) { return std::to_string(key); }
std::string KeyText(KeyPair key) { return fmt::format("({}, {})", key.first, key.second); }
template <class Enum>
requires std::is_enum_v<Enum> std::string KeyText(Enum key) { return KeyText(static_cast<int>(key)); }

// DataList returns a const reference, so the reference and const must come off before value_type
// can be named.
template <class Table>
using RowOf = typename std::remove_cvref_t<decltype(std::declval<const Table&>().DataList())>::value_type;

// Gives a pointer for either kind of table, null when the key is absent. The two kinds name this
// lookup differently: Get is the one that returns null on a pair table, but on a single key table
// it throws. The branch must be chosen at compile time, as neither kind has the other's call.
template <class Table, class Key>
auto Find(const Table& table, const Key& key) {
  // The match is on the exact type, so a pair key has to arrive as a KeyPair and not as a braced
  // list.
  if constexpr (std::is_same_v<Key, KeyPair>) {
    return table.Get(key.first, key.second);
  } else {
    return table.GetOrDefault(key);
  }
}

// The row type has to be given explicitly, since it appears in no argument; it supplies the file
// name.
template <class Row>
[[noreturn]] void Fail(const std::string& fault) {
  throw TableFormatException(fmt::format("配置表 {}.json 内容有误：{}", Row::File, fault));
}

// For rows that must exist although no other row points to them, so the message has a key but no
// record number.
template <class Table, class Key>
void RequireRow(const Table& table, const Key& key) {
  if (!Find(table, key)) Fail<RowOf<Table>>(fmt::format("缺少键为 {} 的记录，游戏要读它", KeyText(key)));
}

// The index counts from 0, unlike the record numbers: the third reward gives "RewardList[2]".
std::string ElementPath(std::string_view field, std::size_t index) { return fmt::format("{}[{}]", field, index); }

// The checks of one row. A fault names the row's place in its file, its key and the field.
template <class Row>
class RowCheck {
 public:
  // The row must be an element of this very vector, not a copy, because its number comes from the
  // distance between the two addresses. The first element has distance 0 and is reported as record
  // 1.
  RowCheck(const std::vector<Row>& rows, const Row& row) : _row(row), _number(&row - rows.data() + 1) {}

  // The member hides the free function of the same name, hence the qualified call.
  [[noreturn]] void Fail(std::string_view field, const std::string& problem) const {
    lanternfall::Fail<Row>(
        fmt::format("第 {} 条记录（键 {}），字段 {}：{}", _number, KeyText(_row.Key()), field, problem));
  }

  // The message is an argument and so is built even when the check holds; it must be possible to
  // format it for good rows too.
  void Require(bool holds, std::string_view field, const std::string& problem) const {
    if (!holds) Fail(field, problem);
  }

  // Zero passes.
  void NotNegative(int value, std::string_view field) const {
    Require(value >= 0, field, fmt::format("{} 是负数", value));
  }

  // An empty list passes, as nothing here demands a draw. A negative value in the second entry is
  // reported as "RewardInfo[1].value".
  void NotNegative(const std::vector<WeightedItem>& entries, std::string_view field) const {
    for (std::size_t i = 0; i < entries.size(); ++i) NotNegative(entries[i].Value, ElementPath(field, i) + ".value");
  }

  // The map of a weighted draw: something to draw, and no negative weight.
  void DrawnFrom(const IntMap& weights, std::string_view field) const {
    Require(!weights.empty(), field, "是空的，而游戏要从中抽取");
    // A map has no index of its own, so the place in iteration order is counted by hand for the
    // message.
    std::size_t i = 0;
    for (const auto& [key, weight] : weights) NotNegative(weight, ElementPath(field, i++));
  }

  // Returns the row found, so that a caller can go on to test it, as CheckRewards does with the
  // type of a relic. The dereference is reached with a non-null pointer because Fail does not
  // return.
  template <class Table, class Key>
  const RowOf<Table>& RefersTo(const Table& table, const Key& key, std::string_view field) const {
    const auto* row = Find(table, key);
    if (!row) Fail(field, fmt::format("{}.json 中没有键 {}", RowOf<Table>::File, KeyText(key)));
    return *row;
  }

  // Stops at the first id without a row and names its place in the list; an empty list passes.
  template <class Table>
  void RefersToAll(const Table& table, const std::vector<int>& keys, std::string_view field) const {
    for (std::size_t i = 0; i < keys.size(); ++i) RefersTo(table, keys[i], ElementPath(field, i));
  }

 private:
  // A reference into the table, so the check must not outlive it.
  const Row& _row;
  std::ptrdiff_t _number;
};

// The loop binds by reference because RowCheck needs the element's real address. A return inside
// the visitor ends the work on that row and the loop goes on with the next.
template <class Table, class Visit>
void ForEachRow(const Table& table, Visit&& visit) {
  const auto& rows = table.DataList();
  for (const auto& row : rows) visit(RowCheck(rows, row), row);
}

void CheckFixedRows(const Tables& tables) {
  for (int id = 1; id <= LastCommonSettingId; ++id) RequireRow(tables.TBCommonSetting, id);
  for (const int id : InitialRewardRows) RequireRow(tables.TBInitialReward, id);
  for (int id = FirstResourceItemId; id <= LastResourceItemId; ++id) RequireRow(tables.TBItem, id);
  // Counts through the enum by number, so it relies on the values running from 0 to RunCompleted
  // without gaps. A factor placed after RunCompleted would not be required.
  for (int type = 0; type <= static_cast<int>(FactorType::RunCompleted); ++type) {
    RequireRow(tables.TBExperienceFactor, static_cast<FactorType>(type));
  }
  for (int level = 0; level <= MaxDifficultyLevel; ++level) RequireRow(tables.TBDifficultyLevel, level);
  for (int map = 1; map <= NormalMapCount; ++map) {
    RequireRow(tables.TBNewFloor, map);
    RequireRow(tables.TBShop, map);
    RequireRow(tables.TBChest, map);
    RequireRow(tables.TBFloorBuff, map);
    // Four maps with three tiers each make twelve required spoil rows.
    for (int tier = 1; tier <= SpoilTierCount; ++tier) RequireRow(tables.TBSpoil, KeyPair{map, tier});
  }
  for (const KeyPair& start : FixedDialogueStarts) RequireRow(tables.TBDialogue, start);

  // The account level is counted up from 1, one row at a time.
  const auto& levels = tables.TBExperienceLevel.DataList();
  // Must come before the search for the maximum, which on an empty list would give the end
  // iterator to dereference.
  if (levels.empty()) Fail<TB_ExperienceLevel>("没有任何记录");
  const int topLevel = std::ranges::max_element(levels, {}, &TB_ExperienceLevel::Level)->Level;
  // The order in the file does not matter but a gap does: with levels 1, 2 and 4 the top is 4 and
  // the check fails at 3.
  for (int level = 1; level <= topLevel; ++level) RequireRow(tables.TBExperienceLevel, level);
}

void CheckSettingsAndExperience(const Tables& tables) {
  ForEachRow(tables.TBCommonSetting, [&](const auto& check, const TB_CommonSetting& setting) {
    // Settings outside the range the code reads may hold any number, and Value2 is not tested
    // here.
    if (setting.ID >= 1 && setting.ID <= LastCommonSettingId) check.NotNegative(setting.Value1, "Value1");
  });
  ForEachRow(tables.TBExperienceFactor, [&](const auto& check, const TB_ExperienceFactor& factor) {
    check.NotNegative(factor.ExpPerUnit, "ExpPerUnit");
    check.NotNegative(factor.MaxExp, "MaxExp");
    check.NotNegative(factor.FixedExp, "FixedExp");
  });
  ForEachRow(tables.TBExperienceLevel, [&](const auto& check, const TB_ExperienceLevel& level) {
    check.NotNegative(level.NeedTotalExp, "NeedTotalExp");
    for (std::size_t i = 0; i < level.RewardList.size(); ++i) {
      const int id = level.RewardList[i];
      // Picks the table by the size of the id: 10003 must be an item, 13001 already an event.
      if (id < FirstEventId) {
        check.RefersTo(tables.TBItem, id, ElementPath("RewardList", i));
      } else {
        check.RefersTo(tables.TBEvent, id, ElementPath("RewardList", i));
      }
    }
  });
}

void CheckItemsDebuffsAndBosses(const Tables& tables) {
  ForEachRow(tables.TBItem, [&](const auto& check, const TB_Item& item) {
    check.RefersTo(tables.TBIcon, item.Icon, "Icon");
    check.NotNegative(item.Weight, "Weight");
    check.NotNegative(item.Cost, "Cost");
  });
  ForEachRow(tables.TBBuff, [&](const auto& check, const TB_Buff& buff) {
    check.RefersTo(tables.TBIcon, buff.Icon, "Icon");
    check.NotNegative(buff.BuffWeight, "BuffWeight");
  });
  ForEachRow(tables.TBBOSS, [&](const auto& check, const TB_BOSS& boss) {
    check.RefersTo(tables.TBIcon, boss.IconId, "IconId");
    check.RefersTo(tables.TBIcon, boss.IconId2, "IconId2");
  });
}

void CheckRewards(const Tables& tables) {
  // Both draw maps must have entries even where the count beside them is 0.
  ForEachRow(tables.TBShop, [&](const auto& check, const TB_Shop& shop) {
    check.NotNegative(shop.RelicCount, "RelicCount");
    check.DrawnFrom(shop.RelicInfo, "RelicInfo");
    check.NotNegative(shop.ItemCount, "ItemCount");
    check.DrawnFrom(shop.ItemInfo, "ItemInfo");
  });
  ForEachRow(tables.TBSpoil, [&](const auto& check, const TB_Spoil& spoil) {
    std::size_t i = 0;
    // A fixed reward is given and not drawn, so this map may be empty. The key is an item id and
    // the value its count.
    for (const auto& [itemId, count] : spoil.FixedRewardInfo) {
      const std::string field = ElementPath("FixedRewardInfo", i++);
      check.RefersTo(tables.TBItem, itemId, field);
      check.NotNegative(count, field);
    }
    check.NotNegative(spoil.RandomCount, "RandomCount");
    check.NotNegative(spoil.RandomRewardInfo, "RandomRewardInfo");
  });
  ForEachRow(tables.TBChest, [&](const auto& check, const TB_Chest& chest) {
    check.NotNegative(chest.RewardCount, "RewardCount");
    check.NotNegative(chest.RewardInfo, "RewardInfo");
  });
  ForEachRow(tables.TBInitialReward, [&](const auto& check, const TB_InitialReward& reward) {
    check.DrawnFrom(reward.RelicReward, "RelicReward");
    std::size_t i = 0;
    // The keys of this map are the relics to draw from and its values are their weights, which
    // DrawnFrom has tested by now.
    for (const int relicId : reward.RelicReward.Keys()) {
      const std::string field = ElementPath("RelicReward", i++);
      const TB_Item& item = check.RefersTo(tables.TBItem, relicId, field);
      check.Require(item.Type == static_cast<int>(ItemType::Relic), field, fmt::format("{} 不是遗物", relicId));
    }
    check.DrawnFrom(reward.ItemCount, "ItemCount");
    // Restarted, because the places in the second map are counted from 0 again.
    i = 0;
    // Here the keys are themselves amounts, so they are tested as well as the weights.
    for (const int count : reward.ItemCount.Keys()) check.NotNegative(count, ElementPath("ItemCount", i++));
    check.NotNegative(reward.CoinReward, "CoinReward");
  });
}

// The first entry of a node kind sets the levels of its battles; without one they are level 0.
void CheckBattleLevels(const Tables& tables, const RowCheck<TB_NewFloor>& check, const TB_NewFloor& floor,
                       NodeType type) {
  const auto& entries = floor.NodeInfo;
  // Takes the first match; a second entry of the same kind is not looked at.
  const auto entry = std::ranges::find(entries, static_cast<int>(type), &NewNodeInfo::Type);
  const bool hasEntry = entry != entries.end();
  const std::string field = hasEntry ? ElementPath("NodeInfo", entry - entries.begin()) : "NodeInfo";
  // The wide type lets the loop below step past the largest int and end.
  const std::int64_t min = hasEntry ? entry->MinDifficulty : 0;
  const std::int64_t max = hasEntry ? entry->MaxDifficulty : 0;
  // Without this a reversed range would make the loop below run zero times and pass.
  check.Require(min <= max, field, "minDifficulty 大于 maxDifficulty");
  // Both ends count: a range of 3 to 5 asks for levels 3, 4 and 5.
  for (std::int64_t level = min; level <= max; ++level) {
    check.Require(tables.TBLevel.GetOrDefault(static_cast<int>(level)) != nullptr, field,
                  fmt::format("类型 {} 的战斗难度 {} 在 tblevel.json 中没有", static_cast<int>(type), level));
  }
}

void CheckMapsAndBattles(const Tables& tables) {
  ForEachRow(tables.TBLevel, [&](const auto& check, const TB_Level& level) {
    check.Require(level.Width >= 1, "Width", fmt::format("棋盘至少要 1 列，不能是 {}", level.Width));
    check.Require(level.Height >= 1, "Height", fmt::format("棋盘至少要 1 行，不能是 {}", level.Height));
    check.NotNegative(level.MineCount, "MineCount");
    check.NotNegative(level.CurseCount, "CurseCount");
  });
  ForEachRow(tables.TBFloorBuff,
             [&](const auto& check, const TB_FloorBuff& floor) { check.DrawnFrom(floor.BuffInfo, "BuffInfo"); });
  // The endless maps take their battle levels from their band instead.
  const auto& floors = tables.TBNewFloor.DataList();
  for (int map = 1; map <= NormalMapCount; ++map) {
    // Get would throw std::out_of_range for an absent map, but CheckFixedRows has already required
    // these rows. The reference matters too, as RowCheck takes the row number from its address.
    const TB_NewFloor& floor = tables.TBNewFloor.Get(map);
    for (const NodeType type : {NodeType::NormalBattle, NodeType::SpecialBattle, NodeType::Boss}) {
      CheckBattleLevels(tables, RowCheck(floors, floor), floor, type);
    }
  }
}

void CheckDialogue(const Tables& tables) {
  const auto& options = tables.TBDialogueOption.DataList();
  ForEachRow(tables.TBDialogue, [&](const auto& check, const TB_Dialogue& node) {
    check.RefersTo(tables.TBNPC, node.SpeakerId, "SpeakerId");
    check.RefersToAll(tables.TBDialogueEvent, node.OnFinishedEventIds, "OnFinishedEventIds");
    // A line with no next node ends the dialogue, as the player is warned.
    if (node.NodeType == DialogueNodeType::Line && node.NextNodeId > 0) {
      // A line continues within its own dialogue, so its dialogue id is paired with the next node.
      check.RefersTo(tables.TBDialogue, KeyPair{node.DialogueId, node.NextNodeId}, "NextNodeId");
    }
    // What follows concerns the choices of a Select node; other nodes are done.
    if (node.NodeType != DialogueNodeType::Select) return;
    const bool hasChoices =
        std::ranges::any_of(options, [&](const TB_DialogueOption& option) { return option.OptionId == node.OptionId; });
    check.Require(node.OptionId > 0 && hasChoices, "OptionId",
                  fmt::format("tbdialogueoption.json 中没有第 {} 组选项", node.OptionId));
    // Scans the whole table, so the options of a group need not stand together in the file.
    for (const TB_DialogueOption& option : options) {
      if (option.OptionId != node.OptionId) continue;
      // A fault in an option has to name the option's row and file, not those of the dialogue node
      // being visited.
      const RowCheck optionCheck(options, option);
      optionCheck.Require(option.NextNodeId > 0, "NextNodeId", "选了它便无处可去");
      // Without a positive dialogue id the choice stays in the current dialogue. At a node of
      // dialogue 60001, an option with NextDialogId 0 and NextNodeId 600012 leads to (60001,
      // 600012). An option group used from two dialogues is therefore tested once against each.
      const int dialogueId = option.NextDialogId > 0 ? option.NextDialogId : node.DialogueId;
      optionCheck.RefersTo(tables.TBDialogue, KeyPair{dialogueId, option.NextNodeId}, "NextNodeId");
    }
  });
  // Covers options that no Select node uses as well.
  ForEachRow(tables.TBDialogueOption, [&](const auto& check, const TB_DialogueOption& option) {
    check.RefersToAll(tables.TBDialogueEvent, option.OnSelectedEventIds, "OnSelectedEventIds");
  });
}

// The parameters of an option that name an item, as the trade reads them (1 for Param1). A parameter that is not
// positive makes the option do nothing, so only the others must name a row.
std::vector<int> ItemParameters(EventOptionType type) {
  using enum EventOptionType;
  // A new option type that names an item needs a case here; under the default its ids go
  // unchecked.
  switch (type) {
    case ExchangeRelicForRelic:
      return {1, 2};
    case ExchangeItemForRelic:
      return {1, 3};
    case GainItem:
    case GainRelic:
    case LoseItemGainGold:
    case LoseRelicGainCold:
      return {1};
    case LoseHpGainRelic:
    case SpendGoldGetRelic:
    case LoseBlueHpGainRelic:
    case LoseMaxHpGainRelic:
    case LoseMaxHpGainItem:
      return {2};
    default:
      return {};
  }
}

// Parameters are rounded half to even before use.
int Rounded(float parameter) { return static_cast<int>(std::nearbyint(parameter)); }

void CheckEvents(const Tables& tables) {
  ForEachRow(tables.TBEventOption, [&](const auto& check, const TB_EventOption& option) {
    const std::array parameters = {option.Param1, option.Param2, option.Param3};
    for (const int number : ItemParameters(option.OptionType)) {
      // The numbers count from 1 and the array from 0. Rounding comes before the sign test, so 0.4
      // becomes 0 and is skipped.
      const int itemId = Rounded(parameters[number - 1]);
      if (itemId > 0) check.RefersTo(tables.TBItem, itemId, fmt::format("Param{}", number));
    }
  });
}

// Every map from 1 on is in some band, and the last band has no end.
void CheckEndlessBands(const Tables& tables) {
  const auto& bands = tables.TBEndlessMapFloor.DataList();
  ForEachRow(tables.TBEndlessMapFloor, [&](const auto& check, const TB_EndlessMapFloor& band) {
    check.RefersTo(tables.TBNewFloor, band.LevelMapFloor, "LevelMapFloor");
    // The spoil table is keyed by map and tier, so a band's spoil map must have a row for each
    // tier.
    for (int tier = 1; tier <= SpoilTierCount; ++tier) {
      check.RefersTo(tables.TBSpoil, KeyPair{band.SpoilMapFloor, tier}, "SpoilMapFloor");
    }
    check.RefersTo(tables.TBShop, band.ShopMapFloor, "ShopMapFloor");
    check.RefersTo(tables.TBChest, band.ChestMapFloor, "ChestMapFloor");
    check.RefersTo(tables.TBFloorBuff, band.BuffLevelMapFloor, "BuffLevelMapFloor");
    check.RefersTo(tables.TBLevel, band.NormalBattleLevel, "NormalBattleLevel");
    check.RefersTo(tables.TBLevel, band.EliteBattleLevel, "EliteBattleLevel");
    check.RefersTo(tables.TBLevel, band.BossBattleLevel, "BossBattleLevel");
  });
  // Jumps from band to band instead of trying each map. With bands 1 to 5, 6 to 10 and 11 to -1 it
  // visits 1, 6 and 11, then returns. It must end: a band found holds the current map, so its end
  // plus 1 is always larger. Where bands overlap, the first in file order is used.
  for (std::int64_t map = 1;;) {
    const auto band = std::ranges::find_if(bands, [&](const TB_EndlessMapFloor& row) {
      return row.MinFloor <= map && (row.MaxFloor < 0 || map <= row.MaxFloor);
    });
    if (band == bands.end())
      Fail<TB_EndlessMapFloor>(fmt::format("无尽第 {} 层不在任何记录的 MinFloor 到 MaxFloor 之间", map));
    if (band->MaxFloor < 0) return;
    // Widened before the addition, which could overflow an int.
    map = std::int64_t{band->MaxFloor} + 1;
  }
}

// Each trial slot draws from the trials of its level that the current map admits, on every map from 1 on.
void CheckTrialSlots(const Tables& tables) {
  // Zero slots leave nothing to test.
  const int slotCount = tables.TBCommonSetting.Get(TrialSlotCountSetting).Value1;
  for (int slot = 1; slot <= slotCount; ++slot) {
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    for (const TB_EndlessTrial& trial : tables.TBEndlessTrial.DataList()) {
      if (trial.Level != slot) continue;
      const std::int64_t last = trial.MaxFloor == OpenTrialEnd ? NoEnd : trial.MaxFloor;
      // A range that ends before it starts admits no map and is left out.
      if (last >= trial.MinFloor) spans.emplace_back(trial.MinFloor, last);
    }
    // Ordered by start, so once a span begins beyond the covered part, so do all the later ones,
    // and a single pass finds the first gap.
    std::ranges::sort(spans);
    // The lowest map not yet covered by the spans seen so far.
    std::int64_t uncovered = 1;
    for (const auto& [first, last] : spans) {
      if (first > uncovered) break;
      // Spans 1 to 5, 3 to 8 and 10 to no end move this to 6, then 9, and the third stops the
      // loop, so map 9 is reported. The maximum keeps a short span inside a longer one from moving
      // it back.
      uncovered = std::max(uncovered, last == NoEnd ? NoEnd : last + 1);
    }
    // Just an open span brings it to NoEnd, so a slot whose trials all end fails at the map after
    // the last one covered.
    if (uncovered != NoEnd) {
      Fail<TB_EndlessTrial>(
          fmt::format("无尽第 {} 层没有 Level 为 {} 的考验可抽（看 MinFloor 与 MaxFloor）", uncovered, slot));
    }
  }
}

void CheckEndless(const Tables& tables) {
  CheckEndlessBands(tables);
  ForEachRow(tables.TBSuffering, [&](const auto& check, const TB_Suffering& suffering) {
    check.RefersTo(tables.TBPurifySuffering, suffering.GainId, "GainId");
  });
  // The gift is paid as soon as the purified form is taken, whatever its parameters.
  ForEachRow(tables.TBPurifySuffering, [&](const auto& check, const TB_PurifySuffering& purified) {
    // Unlike the event options, a value of 0 or less is not skipped here and must name a row too.
    if (purified.PurifyType == PurifyType::GainItem) check.RefersTo(tables.TBItem, Rounded(purified.Param1), "Param1");
  });
  ForEachRow(tables.TBSufferingGroup, [&](const auto& check, const TB_SufferingGroup& group) {
    check.RefersToAll(tables.TBSuffering, group.ContainSufferingId, "ContainSufferingId");
    check.NotNegative(group.Weight, "Weight");
  });
  ForEachRow(tables.TBEndlessTrial, [&](const auto& check, const TB_EndlessTrial& trial) {
    const int type = static_cast<int>(trial.TrialType);
    // Relies on the trial types being numbered from 0 to NotUseItem without gaps.
    check.Require(type >= 0 && type <= static_cast<int>(TrialType::NotUseItem), "TrialType",
                  fmt::format("{} 不是已知的考验类型", type));
    check.NotNegative(trial.Weight, "Weight");
    check.NotNegative(trial.MaxProgress, "MaxProgress");
    check.NotNegative(trial.RewardCount, "RewardCount");
  });
  CheckTrialSlots(tables);
}

}  // namespace

// The first fault ends the run, so faults in later passes show up after the earlier ones are
// mended.
void CheckTableContent(const Tables& tables) {
  // The fixed rows first: the later checks read some of them.
  CheckFixedRows(tables);
  CheckSettingsAndExperience(tables);
  CheckItemsDebuffsAndBosses(tables);
  CheckRewards(tables);
  CheckMapsAndBattles(tables);
  CheckDialogue(tables);
  CheckEvents(tables);
  CheckEndless(tables);
}

}  // namespace lanternfall
