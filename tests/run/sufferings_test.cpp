/*
 * Checks what chosen sufferings and purifications do to a run. The fixture writes a test's rows
 * into both tables, restarts and begins an endless run, and only then can the rows be selected by
 * id. To see the effect, the manager is asked to modify a plain 100 of each figure, and the
 * answers that differ are compared as one map. Further tests cover the use of random numbers, the
 * gifts and the summary text.
 */
#include <fmt/ranges.h>

#include <map>

#include "run/endless_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using Figures = std::map<std::string, int>;

// A suffering or a purification to take.
struct Taken {
  // The enum type of the first argument picks the constructor, so a row marks its own kind. That
  // matters because Type is a plain int, and the same number can stand for a suffering or a
  // purification.
  Taken(SufferingType type, float param1, float param2 = 0)
      : Type(static_cast<int>(type)), Param1(param1), Param2(param2) {}
  Taken(PurifyType type, float param1, float param2 = 0)
      : IsPurified(true), Type(static_cast<int>(type)), Param1(param1), Param2(param2) {}

  bool IsPurified = false;
  int Type;
  float Param1;
  float Param2;
};

class SufferingsTest : public EndlessTest {
 protected:
  // Starts a run on tables that hold just these, with ids from 1.
  void StartWithTables(const std::vector<Taken>& rows) {
    std::vector<std::string> sufferings;
    std::vector<std::string> purifications;
    for (const Taken& row : rows) {
      // Each row goes into both tables under the same id, with type 0 in the one it does not
      // belong to. The ids therefore match the order of the rows whatever the mix: a purification
      // in third place is id 3, and suffering 3 is only a filler.
      const int id = CountOf(sufferings) + 1;
      const std::string common =
          fmt::format(R"("Name": "", "Content": "", "Param1": {}, "Param2": {})", row.Param1, row.Param2);
      // Doubled braces come out as single ones, and {0} puts the id into two fields.
      sufferings.push_back(fmt::format(R"({{"SufferingId": {0}, "GainId": {0}, "Cost": 0, "SufferingType": {1}, {2}}})",
                                       id, row.IsPurified ? 0 : row.Type, common));
      purifications.push_back(
          fmt::format(R"({{"PurifyId": {}, "PurifyType": {}, {}}})", id, row.IsPurified ? row.Type : 0, common));
    }
    PutTable("tbsuffering", fmt::to_string(fmt::join(sufferings, ",")));
    PutTable("tbpurifysuffering", fmt::to_string(fmt::join(purifications, ",")));
    PutTable("tbsufferinggroup", "");  // The shipped groups hold the shipped sufferings.
    // The restart has to follow the new tables, and the run has to follow the restart, or it would
    // not be played on these rows.
    Restart();
    StartEndlessRun();
  }

  void StartWith(const std::vector<Taken>& rows) {
    StartWithTables(rows);
    // A failed ASSERT leaves only this helper, so the calling test still goes on.
    for (int i = 0; i < CountOf(rows); ++i) ASSERT_TRUE(Sufferings().SelectSuffering(i + 1, rows[i].IsPurified));
  }

  // What becomes of 100 in each modifier, where that is not 100. The upgrade chance is in tenths.
  static Figures Changes() {
    const EndlessSufferingManager& sufferings = Sufferings();
    // The second stack is not coins. No case expects a change to it, so a coin rate that also
    // touched other items would show up as an extra entry.
    std::vector<SpoilEntry> spoils{{.ItemId = TBHelper::GetCoinItemId(), .Count = 100},
                                   {.ItemId = 12001, .Count = 100}};
    sufferings.ModifySpoilCoins(spoils);
    const IntMap tiers = sufferings.ModifyCurseDifficultyWeights({{2, 100}, {3, 100}});
    // With 100 going in, the effect can be read off: adding 2 gives 102 and a rate of 0.2 gives
    // 120. Growth is a multiplier, so there 1 goes in and the result is scaled to match.
    Figures figures{{"mines", sufferings.ModifyMineCount(100)},
                    {"scale", sufferings.ModifyMapScale(100)},
                    {"light", sufferings.ModifyMoveLightCost(100)},
                    {"coins", spoils[0].Count},
                    {"other spoils", spoils[1].Count},
                    {"relic price", sufferings.ModifyShopRelicPrice(100)},
                    {"item price", sufferings.ModifyShopItemPrice(100)},
                    {"curses", sufferings.ModifyBuffCount(100)},
                    {"upgrade cost", sufferings.ModifyRelicUpgradeCost(100)},
                    {"growth", RoundToInt(sufferings.ModifyRelicUpgradeCostMultiplier(1) * 100)},
                    {"elites", sufferings.ModifyEliteNodeCount(100)},
                    {"shop items", sufferings.ModifyShopItemCount(100)},
                    {"shop relics", sufferings.ModifyShopRelicCount(100)},
                    {"rest", sufferings.ModifyBarRestCost(100)},
                    {"tier 2", tiers.At(2)},
                    {"tier 3", tiers.At(3)}};
    std::erase_if(figures, [](const auto& figure) { return figure.second == 100; });

    // The seed is fixed, so the sample is the same each time. A chance of 0.5 hits about 1000
    // times in 2000 draws, and 1000 / 200 gives 5; counts from 901 to 1099 round to the same
    // figure.
    SeededRandom random(1);
    int upgrades = 0;
    for (int i = 0; i < 2000; ++i) upgrades += sufferings.ShouldUpgradeCurse(random);
    // With no hit at all there is no entry, just as for a figure that stayed at 100.
    if (upgrades > 0) figures["upgrade chance"] = RoundToInt(static_cast<float>(upgrades) / 200);
    return figures;
  }
};

TEST_F(SufferingsTest, EachKindChangesItsOwnFiguresAndNoOthers) {
  using S = SufferingType;
  using P = PurifyType;
  // A reduced chance can only be seen against one that is there already: 0.5 less 0.2 leaves 3
  // tenths.
  const Taken halfUpgraded{S::AddPercentCurseUpgrade, 0.5f};
  // Each map is the complete expectation, so an unlisted change fails too. Among the stacked
  // cases, two coin cuts of 0.7 must end at 0, which shows that rates are added up; multiplied,
  // they would leave 9. For the halves, 0.5 mines add nothing, 12.5 percent more makes 112, and
  // 1.5 of scale adds 2.
  const std::vector<std::pair<std::vector<Taken>, Figures>> cases{
      {{{S::AddMineCount, 2}}, {{"mines", 102}}},
      {{{S::AddMineAndMapScale, 0.2f, 1}}, {{"mines", 120}, {"scale", 101}}},
      {{{S::AddMoveLightCost, 2}}, {{"light", 102}}},
      {{{S::ReducePercentCoinCount, 0.2f}}, {{"coins", 80}}},
      {{{S::AddPercentShopRelicPrice, 0.2f}}, {{"relic price", 120}}},
      {{{S::AddPercentItemRelicPrice, 0.2f}}, {{"item price", 120}}},
      {{{S::AddCurseCount, 2}}, {{"curses", 102}}},
      {{halfUpgraded}, {{"upgrade chance", 5}}},
      {{{S::AddUpgradeRelicCost, 2}}, {{"upgrade cost", 102}}},
      {{{S::AddEliteNodeCount, 2}}, {{"elites", 102}}},
      {{{S::ReduceShopItemCount, 2}}, {{"shop items", 98}}},
      {{{S::ReduceShopRelicCount, 2}}, {{"shop relics", 98}}},
      {{{S::AddPercentBarRestCost, 0.2f}}, {{"rest", 120}}},
      {{{S::AddUpgradeRelicCostRate, 0.2f}}, {{"growth", 120}}},
      {{{S::ReduceMapScale, 2}}, {{"scale", 98}}},
      {{{S::ReduceCurseAndAddUpgradeRate, 1, 0.2f}}, {{"curses", 99}, {"upgrade chance", 2}}},
      {{{S::ReduceCurseAndAddAdvancedRate, 1, 0.2f}}, {{"curses", 99}, {"tier 3", 120}}},
      {{{S::AddCurseCountAndUpgradeRate, 1, 0.2f}}, {{"curses", 101}, {"upgrade chance", 2}}},

      {{{P::ReduceMineCount, 2}}, {{"mines", 98}}},
      {{{P::ReduceMineAndMapScale, 0.2f, 1}}, {{"mines", 80}, {"scale", 99}}},
      {{{P::ReduceMoveLightCost, 2}}, {{"light", 98}}},
      {{{P::AddPercentCoinCount, 0.2f}}, {{"coins", 120}}},
      {{{P::ReducePercentShopRelicPrice, 0.2f}}, {{"relic price", 80}}},
      {{{P::ReducePercentItemRelicPrice, 0.2f}}, {{"item price", 80}}},
      {{{P::ReduceCurseCount, 2}}, {{"curses", 98}}},
      {{halfUpgraded, {P::ReducePercentCurseUpgrade, 0.2f}}, {{"upgrade chance", 3}}},
      {{{P::ReduceUpgradeRelicCost, 2}}, {{"upgrade cost", 98}}},
      {{{P::ReduceEliteNodeCount, 2}}, {{"elites", 98}}},
      {{{P::AddShopItemCount, 2}}, {{"shop items", 102}}},
      {{{P::AddShopRelicCount, 2}}, {{"shop relics", 102}}},
      {{{P::ReducePercentBarRestCost, 0.2f}}, {{"rest", 80}}},
      {{{P::ReduceUpgradeRelicCostRate, 0.2f}}, {{"growth", 80}}},
      {{halfUpgraded, {P::ReduceCurseAndReduceUpgradeRate, 1, 0.2f}}, {{"curses", 99}, {"upgrade chance", 3}}},
      {{{P::ReduceCurseAndReduceAdvancedRate, 1, 0.2f}}, {{"curses", 99}, {"tier 3", 80}}},
      {{{P::AddMapScale, 2}}, {{"scale", 102}}},

      // They stack, halves go to even, and nothing falls below its bound.
      {{{S::AddMineCount, 2}, {S::AddMineCount, 3}, {P::ReduceMineCount, 1}}, {{"mines", 104}}},
      {{{S::AddMineCount, 0.5f}, {S::AddMineAndMapScale, 0.125f, 1.5f}}, {{"mines", 112}, {"scale", 102}}},
      {{{S::ReducePercentCoinCount, 0.7f}, {S::ReducePercentCoinCount, 0.7f}}, {{"coins", 0}}},
      {{{S::ReduceMapScale, 200}, {P::ReduceMineCount, 200}}, {{"scale", 1}, {"mines", 0}}},
      {{{P::ReduceUpgradeRelicCostRate, 3}, {S::AddPercentCurseUpgrade, 1.5f}},
       {{"growth", 0}, {"upgrade chance", 10}}},
  };
  // All cases share one pair of tables, so a single restart is enough. The rows keep the order of
  // the cases.
  std::vector<Taken> rows;
  for (const auto& [taken, changes] : cases) rows.insert(rows.end(), taken.begin(), taken.end());
  StartWithTables(rows);

  // Runs on across the cases and must advance once for each row, in the order in which they were
  // inserted above. A failure prints the last id of its case.
  int id = 0;
  for (const auto& [taken, changes] : cases) {
    // A new run starts without the picks of the case before, which would otherwise add to this
    // one's figures.
    StartEndlessRun();
    for (const Taken& each : taken) Sufferings().SelectSuffering(++id, each.IsPurified);
    EXPECT_EQ(Changes(), changes) << id;
    // The figures have to survive the way through the save data, not just stay in memory.
    Level().PersistSaveData();
    Level().PrepareContinueEndlessRun();
    EXPECT_EQ(Changes(), changes) << "after a continue: " << id;
    // The picks must have no effect outside endless mode.
    Level().EnterNormalRunMode();
    EXPECT_EQ(Changes(), Figures()) << "in a normal run: " << id;
  }
}

// The two rates cancel out to a chance of zero. The stream must then be left alone, so its next
// number is compared with the first one of a fresh stream with the same seed.
TEST_F(SufferingsTest, WithoutAChanceOfAnUpgradeNothingIsDrawn) {
  StartWith({{SufferingType::AddPercentCurseUpgrade, 0.2f}, {PurifyType::ReducePercentCurseUpgrade, 0.2f}});
  SeededRandom random(5);
  EXPECT_FALSE(Sufferings().ShouldUpgradeCurse(random));
  EXPECT_EQ(random.NextRaw(), SeededRandom(5).NextRaw());
}

TEST_F(SufferingsTest, GiftsArePaidOnce) {
  StartWithTables({{PurifyType::GainItem, 12001, 2},
                   {PurifyType::GainHp, 1},
                   {PurifyType::GainSheild, 3},
                   {PurifyType::GainBlueHp, 4},
                   {PurifyType::GainMaxHp, 5}});
  // Leaves room to heal, so that the gift of 1 HP can be seen as 2.
  Record().PlayerHp = 1;
  // The raised maximum, id 5, is held back until the HP has been read, so that the 2 comes from
  // the first four gifts alone.
  for (int id = 1; id <= 4; ++id) Sufferings().SelectSuffering(id, true);
  EXPECT_EQ(Level().PlayerHp(), 2);
  Sufferings().SelectSuffering(5, true);
  Level().PersistSaveData();

  // Selecting again on a continue would double the amounts, for instance 4 items instead of 2.
  StopAndContinue();
  EXPECT_EQ(Level().GetItemCount(12001), 2);
  EXPECT_EQ(Level().PlayerShield(), 3);
  EXPECT_EQ(Level().PlayerBlueHp(), 4);
  EXPECT_EQ(Level().PlayerMaxHp(), TBHelper::GetPlayerInitMaxHp() + 5);
  EXPECT_EQ(Changes(), Figures());
}

// The equal gain and loss of mines cancel and get no line, the two relic price rates merge into
// 30%, and 0.00005 elites are too few to be listed. The colour and place follow from who profits,
// not from the sign: a cheaper rest is a benefit at -20%, while one shop item less is a burden.
TEST_F(SufferingsTest, TheSummaryListsWhatIsLeftWithTheBenefitsFirst) {
  StartWith({{SufferingType::AddMineCount, 2},
             {PurifyType::ReduceMineCount, 2},
             {SufferingType::AddMoveLightCost, 10},
             {SufferingType::AddPercentShopRelicPrice, 0.1f},
             {SufferingType::AddPercentShopRelicPrice, 0.2f},
             {SufferingType::ReduceShopItemCount, 1},
             {PurifyType::AddPercentCoinCount, 0.125f},
             {PurifyType::ReducePercentBarRestCost, 0.2f},
             {SufferingType::AddEliteNodeCount, 0.00005f}});
  std::vector<std::string> lines;
  for (const auto& entry : Sufferings().GetCurrentSufferingInfoEntries()) lines.push_back(entry.Text);
  EXPECT_THAT(lines, ElementsAre("战利品金币<color=#6ACF75>+12.5%</color>", "酒馆休息费用<color=#6ACF75>-20%</color>",
                                 "移动萤辉消耗<color=#FF584C>+10</color>", "商店遗物价格<color=#FF584C>+30%</color>",
                                 "商店道具数量<color=#FF584C>-1</color>"));
}

}  // namespace
}  // namespace lanternfall
