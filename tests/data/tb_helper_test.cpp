/*
 * Checks lookups over tables whose rows are written in the tests themselves. `LoadRows` turns
 * typed rows into JSON and sends them through the real loader, after which the static getters
 * answer from them. Several cases give their ids out of numeric order, so the expected lists also
 * show that results follow the order of the rows. The tables are global, so each case loads its
 * own before the first query.
 */
#include <climits>

#include "data/record_json.h"
#include "data_fixture.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Row>
void LoadRows(const std::vector<Row>& rows) {
  // The row type names its table through `Row::File`, so the template argument alone decides which
  // table is filled.
  LoadOnlyTables({{Row::File, ToRecordJson(rows).dump()}});
}

std::vector<int> Ids(const std::vector<ItemWeight>& items) {
  std::vector<int> ids;
  for (const ItemWeight& item : items) ids.push_back(item.ItemId);
  return ids;
}

TEST(TBHelper, AnAbsentKeyThrowsExceptFromTheOrDefaultGettersAndLists) {
  // The tables are loaded but have no rows, so each query below misses its key. What differs is
  // whether the caller gets an exception, a null pointer or an empty list.
  LoadOnlyTables({});
  EXPECT_THROW(TBHelper::GetItemName(1), std::out_of_range);
  EXPECT_THROW(TBHelper::GetDialogueContent(1, 2), std::out_of_range);
  EXPECT_THROW(TBHelper::GetMaxExperienceLevel(), std::out_of_range);
  EXPECT_EQ(TBHelper::GetSufferingOrDefault(1), nullptr);
  EXPECT_EQ(TBHelper::TBDialogue().Get(1, 2), nullptr);
  EXPECT_THAT(TBHelper::GetBuffIdsByDifficulty(7), IsEmpty());
}

TEST(TBHelper, SubTypesDecideWhichSourceOffersAnItem) {
  std::vector<TB_Item> rows;
  // Subtypes below 20 are relics and the others consumables. The subtype doubles as the id, so the
  // lists below read as subtypes.
  for (const int subType : {14, 13, 12, 11, 10, 20, 21, 22, 23, 24}) {
    rows.push_back({.ID = subType, .Type = subType < 20 ? 2 : 3, .SubType = subType, .MaxMapFloor = 4});
  }
  // Map 1 lies before this currency's first map, 9, yet the shop query returns it: the map range
  // does not hold currencies back.
  rows.push_back({.ID = 1, .Type = 1, .MinMapFloor = 9});
  LoadRows(rows);
  const auto offered = [](ItemType type, RewardItemSource source) {
    return Ids(TBHelper::GetItemsByTypeForReward(type, source, 1, false));
  };

  EXPECT_THAT(offered(ItemType::Relic, RewardItemSource::Shop), ElementsAre(13, 10));
  EXPECT_THAT(offered(ItemType::Relic, RewardItemSource::Spoils), ElementsAre(14, 10));
  EXPECT_THAT(offered(ItemType::Consumable, RewardItemSource::Shop), ElementsAre(20, 23));
  EXPECT_THAT(offered(ItemType::Consumable, RewardItemSource::Spoils), ElementsAre(20, 24));
  EXPECT_THAT(offered(ItemType::Currency, RewardItemSource::Shop), ElementsAre(1));
  for (const int id : TBHelper::GetItemIds()) {
    // Item 1 is offered by the shop query above but is not saleable, so one answer cannot stand in
    // for the other.
    EXPECT_EQ(TBHelper::IsItemSaleable(id), id == 10 || id == 13 || id == 20 || id == 23) << id;
    EXPECT_EQ(TBHelper::IsCurseRelic(id), id == 12) << id;
  }
}

TEST(TBHelper, RewardCandidatesRespectMapLevelAndQuality) {
  const auto relic = [](int id, int quality, int firstMap, int lastMap, int level) {
    return TB_Item{.ID = id,
                   .Type = 2,
                   .SubType = 10,
                   .Quality = quality,
                   .MinMapFloor = firstMap,
                   .MaxMapFloor = lastMap,
                   .Weight = id * 10,
                   .UnlockLevel = level};
  };
  // The relics span maps 1-2, 3, 4 and 1-4. The second unlocks at level 5, and the fourth is the
  // one of quality 2.
  LoadRows<TB_Item>({relic(1, 1, 1, 2, 0), relic(2, 1, 3, 3, 5), relic(3, 1, 4, 4, 0), relic(4, 2, 1, 4, 0)});
  constexpr auto Relic = ItemType::Relic;
  constexpr auto Shop = RewardItemSource::Shop;

  EXPECT_THAT(Ids(TBHelper::GetItemsByTypeForReward(Relic, Shop, 3, 5, false)), ElementsAre(2, 4));
  // `true` lifts the last-map limit, so relic 1 returns on map 3. The first map still holds back
  // relic 3, and level 4 still holds back relic 2.
  EXPECT_THAT(Ids(TBHelper::GetItemsByTypeForReward(Relic, Shop, 3, 4, true)), ElementsAre(1, 4));
  // Without a level argument the unlock level is not checked, so relic 2 is listed.
  EXPECT_THAT(Ids(TBHelper::GetItemsByTypeAndQualityForReward(Relic, 1, Shop, 3, true)), ElementsAre(1, 2));
  EXPECT_THAT(TBHelper::GetItemsByTypeAndQualityForReward(Relic, 1, Shop, 3, 4, false), IsEmpty());
  EXPECT_EQ(TBHelper::GetItemsByTypeAndQuality(Relic, 2).at(0).Weight, 40);
}

TEST(TBHelper, EventsAreListedByMapAndLevelEvenOverAHugeRange) {
  LoadRows<TB_Event>({{.EventId = 3, .MinMapFloor = 2, .MaxMapFloor = 3},
                      {.EventId = 1, .MinMapFloor = 1, .MaxMapFloor = INT_MAX, .UnlockLevel = 2},
                      {.EventId = 2, .MinMapFloor = 5, .MaxMapFloor = 4}});

  // Event 1 runs to INT_MAX, so a list kept for each floor of its range would not be feasible.
  // Event 2 has its bounds reversed, 5 to 4, and matches no floor while the upper bound counts.
  EXPECT_THAT(TBHelper::GetEventIdsInMapFloor(3), ElementsAre(3, 1));
  EXPECT_THAT(TBHelper::GetEventIdsInMapFloor(5), ElementsAre(1));
  EXPECT_THAT(TBHelper::GetEventIdsInMapFloor(2, 1), ElementsAre(3));
  EXPECT_THAT(TBHelper::GetEventIdsInMapFloorIgnoreMax(4, 2), ElementsAre(3, 1));
  // With the upper bound ignored, event 2 appears from floor 5 on. Level 0 holds back event 1,
  // which needs 2.
  EXPECT_THAT(TBHelper::GetEventIdsInMapFloorIgnoreMax(5, 0), ElementsAre(3, 2));
}

TEST(TBHelper, TheFirstBandThatHoldsAnEndlessMapGovernsIt) {
  LoadRows<TB_EndlessMapFloor>({{.Id = 7, .MinFloor = 1, .MaxFloor = 4}, {.Id = 2, .MinFloor = 3, .MaxFloor = -5}});
  // Floor 4 lies in both bands, and the earlier row wins, not the lower id. A negative `MaxFloor`
  // leaves the second band without an end, so it holds 5 and 500 alike.
  EXPECT_EQ(TBHelper::GetEndlessMapFloor(4).Id, 7);
  EXPECT_EQ(TBHelper::GetEndlessMapFloor(5).Id, 2);
  EXPECT_EQ(TBHelper::GetEndlessMapFloor(500).Id, 2);
  EXPECT_THROW(TBHelper::GetEndlessShopMapFloor(0), std::out_of_range);
}

TEST(TBHelper, ProgressIsWorthTheFurthestRowThatCounts) {
  LoadRows<TB_ExperienceProgress>({{2, 4, false, 40}, {2, 5, true, 90}, {2, 1, false, 10}, {3, 0, false, 70}});
  EXPECT_EQ(TBHelper::GetLevelProgressExp(2, 0), 0);
  EXPECT_EQ(TBHelper::GetLevelProgressExp(2, 3), 10);
  // The row for floor 5 needs a completed run, so without one the answer falls back to the row for
  // floor 4 and its 40.
  EXPECT_EQ(TBHelper::GetLevelProgressExp(2, 5), 40);
  EXPECT_EQ(TBHelper::GetLevelProgressExp(2, 5, true), 90);
  EXPECT_FALSE(TBHelper::GetLevelProgressRequireRunComplete(2, 4));
  EXPECT_TRUE(TBHelper::GetLevelProgressRequireRunComplete(2, 5));
}

TEST(TBHelper, ANodeKindPlaysAtTheLevelsOfItsFirstEntry) {
  LoadRows<TB_NewFloor>({{.MapFloor = 1,
                          .NodeInfo = {{.Type = 2, .MinDifficulty = 5, .MaxDifficulty = 6},
                                       {.Type = 2, .MinDifficulty = 8, .MaxDifficulty = 9}}}});
  // The second entry, 8 to 9, is neither merged in nor chosen. A kind missing from the map gives 0
  // and 0, while a missing map throws.
  EXPECT_THAT(TBHelper::GetMapNodeDifficulty(1, NodeType::SpecialBattle), testing::FieldsAre(5, 6));
  EXPECT_THAT(TBHelper::GetMapNodeDifficulty(1, NodeType::Event), testing::FieldsAre(0, 0));
  EXPECT_THROW(TBHelper::GetMapNodeDifficulty(2, NodeType::Event), std::out_of_range);
}

}  // namespace
}  // namespace lanternfall
