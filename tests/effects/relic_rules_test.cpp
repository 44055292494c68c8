/*
 * Checks the rules of single relics as numbers measured in short scripted runs. For each table row
 * `Check` starts a fresh run in the plain and in the upgraded form, gives the relic, calls
 * `Measure` and compares the result. The runs start from 10 of 20 health and no coins, so expected
 * values include that start. Some rows read an effect through a second relic, or count how often
 * it repeats before it runs out. Rules that need more than one number have tests of their own at
 * the end.
 */
#include <functional>

#include "board/effect_widgets/num_tip.h"
#include "effects_test.h"

namespace lanternfall {
namespace {

// What `Measure` finds in a fresh run that holds the relic, plain and upgraded.
struct RelicRule {
  int RelicId;
  int Base;
  int Upgraded;
  // Runs once the relic is held and may play whole battles, since the next `FreshRun` starts over.
  std::function<int()> Measure;
};

class RelicRulesTest : public EffectsTest {
 protected:
  static void Check(const std::vector<RelicRule>& rules) {
    for (const RelicRule& rule : rules) {
      for (const bool isUpgraded : {false, true}) {
        // Each form gets its own run, so no charge, coin or wound of the plain form reaches the
        // upgraded one.
        FreshRun();
        GiveRelic(rule.RelicId, isUpgraded);
        EXPECT_EQ(rule.Measure(), isUpgraded ? rule.Upgraded : rule.Base)
            << "relic " << rule.RelicId << (isUpgraded ? ", upgraded" : "");
      }
    }
  }

  // The first of two coin entries, after the relics.
  static int FirstCoinSpoil(int first, int second) {
    // The first entry is not coins and has a count of 50, so a rule that goes by position instead
    // of by item changes the wrong entry and fails.
    std::vector<SpoilEntry> spoils{
        {.ItemId = 12003, .Count = 50}, {.ItemId = Coin, .Count = first}, {.ItemId = Coin, .Count = second}};
    Relics().TriggerModifySpoils(spoils);
    return spoils[1].Count;
  }

  // Counts how often `holds` is true before it first fails. The bound of 100 ends the count for an
  // effect that does not run out, so it must stay above the largest count expected below, 75.
  static int TimesInARow(auto holds) {
    int times = 0;
    while (times < 100 && holds()) ++times;
    return times;
  }

  static void WinWithDamage(int damage) {
    OpenBattle();
    // Comes after the opening reveal, so the damage belongs to this battle. A damage of 0 stands
    // for a clean win.
    Level().TakeDamage(damage);
    WinBattle();
    LeaveSpoils();
  }
};

// One rule a line.
// clang-format off

TEST_F(RelicRulesTest, OnTheBoard) {
  // A mine costs 1 health: three hits at 10 leave 8 with the one charge of 11006 and 9 with two,
  // and a win brings the charges back. 11002 flags a mine at the 15th safe reveal, or the 10th,
  // and the 1 in front of the count is the opening one. A hit of 1 spends no charge of 11007, so 3
  // or 6 are left for the hits of 4. 14001 takes 3 coins a hit and stops at zero: 20 - 5 * 3 = 5,
  // while 7 coins end at 0 and not at -2.
  Check({
      {11001, 3, 6, [&] { GiveRelic(11002); BuildBoard(); RunSeconds(3); return SafeReveals(); }},
      {11002, 15, 10, [] { OpenBattle(); return 1 + TimesInARow([] { return FlaggedMines() == 0 && Board().HandleReveal(Untouched(false), true); }); }},
      {11002, 0, 0, [] { OpenBattle(); HitMine(); return SafeReveals(); }},
      {11006, 8, 9, [] { OpenBattle(); Repeat(3, HitMine); return Level().PlayerHp(); }},
      {11006, 1, 2, [] { OpenBattle(); HitMine(); WinBattle(); return std::stoi(Counter(11006)); }},
      {11007, 3, 6, [] { Relics().TriggerModifyBombDamage(1); return TimesInARow([] { return Relics().TriggerModifyBombDamage(4) == 1; }); }},
      {11007, 3, 6, [] { Relics().TriggerModifyBombDamage(2); BuildBoard(); return std::stoi(Counter(11007)); }},
      {11022, 1, 2, [] { BuildBoard(); return Level().PlayerBlueHp(); }},
      {11031, 1, 1, [] { return Relics().TriggerModifyFirstClickSafeRadius(0); }},
      {11034, 71, 72, [] { OpenBattle(); HitMine(); return Level().CurrentMapLightValue(); }},
      {11043, 0, 0, [] { OpenBattle(); Repeat(300, [] { Relics().TriggerSafeClick(); }); return FlaggedMines(); }},
      {11043, 1, 1, [] { OpenBattle(); Record().PlayerHp = 1; Repeat(300, [] { Relics().TriggerSafeClick(); }); return FlaggedMines() > 0 && FlaggedMines() < 30; }},
      {14001, 5, 5, [] { SetCoins(20); OpenBattle(); Repeat(5, HitMine); return Level().Coins(); }},
      {14001, 0, 0, [] { SetCoins(7); OpenBattle(); Repeat(3, HitMine); return Level().Coins(); }},
  });
}

TEST_F(RelicRulesTest, HealthAndDamage) {
  // `TakeDamage` returns true when the player dies. 11037 turns one deadly hit into 3 or 5 health
  // left, and the second hit kills, so its count is 1 in both forms. 11049 pays coins in place of
  // health: for a hit of 2 the plain form spends 20 of 30 coins on one point and leaves 9 health,
  // and the upgraded form spends all 30 on both points.
  Check({
      {11005, 21, 23, [] { return Level().PlayerMaxHp(); }},
      {11008, 2, 2, [] { Level().TakeDamage(5); return Level().PlayerShield(); }},
      {11008, 0, 2, [] { Level().TakeDamage(5); return Level().PlayerBlueHp(); }},
      {11023, 8, 10, [] { Repeat(3, [] { Level().AddBlueHp(2); }); return Level().PlayerBlueHp(); }},
      {11037, 3, 5, [] { Level().TakeDamage(99); return Level().PlayerHp(); }},
      {11037, 1, 1, [] { return TimesInARow([] { return !Level().TakeDamage(99); }); }},
      {11042, 5, 10, [] { Level().TakeDamage(2); Level().TakeDamage(3); return Level().PlayerHp(); }},
      {11042, 10, 10, [] { WinWithDamage(2); WinWithDamage(2); return Level().PlayerHp(); }},
      {11047, 2, 4, [] { Level().TakeDamage(1); Level().TakeDamage(3); return Level().PlayerBlueHp(); }},
      {11049, 9, 10, [] { SetCoins(30); Level().TakeDamage(2); return Level().PlayerHp(); }},
      {11049, 10, 0, [] { SetCoins(30); Level().TakeDamage(2); return Level().Coins(); }},
  });
}

TEST_F(RelicRulesTest, WinningABattle) {
  // 11018 wants two clean wins in a row. Damages of 0, 1, 0 give nothing, because the damaged win
  // restarts the count, and one more clean win completes it for 1 or 2 health. 11019 needs only
  // the clean win that follows the damaged one. 11024 pays 6 or 10 coins for the 2 blue health
  // still there at the win.
  Check({
      {11018, 21, 22, [] { for (int damage : {0, 1, 0, 0}) WinWithDamage(damage); return Level().PlayerMaxHp(); }},
      {11018, 20, 20, [] { for (int damage : {0, 1, 0}) WinWithDamage(damage); return Level().PlayerMaxHp(); }},
      {11019, 1, 2, [] { for (int damage : {1, 0}) WinWithDamage(damage); return Level().PlayerShield(); }},
      {11024, 6, 10, [] { Level().AddBlueHp(2); WinWithDamage(0); return Level().Coins(); }},
      // What the win grants stays for the next battle, and the rest goes.
      {11048, 1, 2, [] { Level().AddBlueHp(5); WinWithDamage(1); BuildBoard(); return Level().PlayerBlueHp(); }},
      {11048, 0, 0, [] { WinWithDamage(1); return Level().PlayerBlueHp(); }},
  });
}

TEST_F(RelicRulesTest, UsingItems) {
  // Each use of 12003 adds 1 shield. 11009 doubles the fourth use, so six uses give 7; upgraded it
  // doubles the third and the sixth, for 8. 11025 makes the same uses free, so 1 or 2 of six items
  // are left. 11040 pays back 10 or 15 percent of the price rounded up, which is what adding 99
  // does: a price of 25 would give 349 / 100 = 3 and 474 / 100 = 4.
  Check({
      {11009, 7, 8, [] { Repeat(6, [] { GiveAndUse(12003); }); return Level().PlayerShield(); }},
      {11025, 1, 2, [] { Level().AddItem(12003, 6); Repeat(6, [] { ItemManager::Instance().UseItem(12003); }); return Level().GetItemCount(12003); }},
      {11026, 1, 2, [] { Repeat(3, [] { GiveAndUse(12003); }); GiveRelic(11002); BuildBoard(); GiveAndUse(12003); return SafeReveals(); }},
      {11027, 1, 2, [] { OpenBattle(); Repeat(3, [] { GiveAndUse(12003); }); return FlaggedMines(); }},
      {11040, (TBHelper::GetItemPrice(12003) * 10 + 99) / 100, (TBHelper::GetItemPrice(12003) * 15 + 99) / 100, [] { GiveAndUse(12003); return Level().Coins(); }},
  });
}

TEST_F(RelicRulesTest, CoinsAndSpoils) {
  // 11015 raises the weight of quality 4 and leaves quality 3 alone. `front` needs at least one
  // relic of each quality in the table.
  const int epicRelic = TBHelper::GetItemsByTypeAndQuality(ItemType::Relic, 4).front().ItemId;
  const int rareRelic = TBHelper::GetItemsByTypeAndQuality(ItemType::Relic, 3).front().ItemId;
  // Gives the coins left to the player after 11050 has taken its share.
  const auto deposit = [](int coins) { return Relics().TriggerModifyClaimedSpoilEntry({.ItemId = Coin, .Count = coins}).Count; };
  // The run starts without coins and the deposits add none, so what is there on the new map is the
  // interest alone.
  const auto interestAfter = [=](int deposits) { Repeat(deposits, [=] { deposit(5); }); Relics().TriggerNewMapEnteredAfterSpoils(); return Level().Coins(); };
  // 11050 keeps 2 of 5 coins, or 3 when upgraded, until it holds 150: 75 * 2 or 50 * 3. Interest
  // is 10 or 15 percent: 20 deposits make 40 and pay 4, or make 60 and pay 9. A full store stops
  // at 10 or 15, and a single deposit still pays 1. For 11045, dividing by 400 turns the upgraded
  // share of 40,000 entries into percent. 11021 leaves the 8 coins alone at 10 health and raises
  // them at 1.
  Check({
      {11010, 7, 9, [] { return FirstCoinSpoil(6, 7); }},
      {11015, 30, 40, [=] { return Relics().TriggerModifySpoilItemWeight(epicRelic, 10, ItemType::Relic); }},
      {11015, 10, 10, [=] { return Relics().TriggerModifySpoilItemWeight(rareRelic, 10, ItemType::Relic); }},
      {11016, 150, 190, [] { IntMap weights{{2, 10}, {3, 100}}; Relics().TriggerModifySpoilTypeWeights(weights); return weights[2] + weights[3]; }},
      {11021, 8, 8, [] { return FirstCoinSpoil(8, 4); }},
      {11021, 14, 17, [] { Record().PlayerHp = 1; return FirstCoinSpoil(8, 4); }},
      {11028, 30, 30, [] { return Level().Coins(); }},
      {11029, 50, 50, [] { return Level().Coins(); }},
      {11030, 24, 29, [] { OpenBattle(); Board().HandleFlag(Untouched(true)); OpenBattle(); return FirstCoinSpoil(9, 11); }},
      {11030, 9, 9, [] { OpenBattle(); Board().HandleFlag(Untouched(true)); return FirstCoinSpoil(9, 11); }},
      {11041, 1, 2, [] { for (int id : {11028, 11010, 11011, 11012}) GiveRelic(id); return static_cast<int>(std::ranges::count_if(std::vector{11010, 11011, 11012}, [](int id) { return Relics().TryGetRelic(id)->IsUpgraded(); })); }},
      {11045, 10, 15, [] { std::vector<SpoilEntry> spoils(40'000, {.ItemId = 11010}); SeededRandom random(7); Relics().TriggerModifySpoilRelicUpgrades(spoils, random); return RoundToInt(static_cast<float>(std::ranges::count(spoils, true, &SpoilEntry::IsRelicUpgraded)) / 400); }},
      {11050, 3, 2, [=] { return deposit(5); }},
      {11050, 75, 50, [=] { return TimesInARow([=] { return deposit(5) < 5; }); }},
      {11050, 1, 1, [=] { return interestAfter(1); }},
      {11050, 4, 9, [=] { return interestAfter(20); }},
      {11050, 10, 15, [=] { return interestAfter(99); }},
  });
}

TEST_F(RelicRulesTest, ShopAndBar) {
  // Asking for a price with `TriggerQueryShopPrice` spends nothing, while `TriggerModifyShopPrice`
  // uses up a free purchase of 11014, so the pair gives zeros once or twice. 11046 is measured
  // against the slot counts of the table for map 1: one more relic in both forms, one more item
  // only when upgraded. On the slot calls themselves 3 + 2 becomes 6 or 7. 11012 takes 30 or 50
  // percent off 90.
  Check({
      {11012, 63, 45, [] { return Relics().TriggerModifyShopPrice(90); }},
      {11013, 10, 7, [] { return Relics().TriggerQueryBarCost(15); }},
      {11014, 1, 2, [] { return TimesInARow([] { return Relics().TriggerQueryShopPrice(9) == 0 && Relics().TriggerModifyShopPrice(9) == 0; }); }},
      {11017, 22, 24, [] { Repeat(8, [] { Relics().TriggerBarRest(); }); return Level().PlayerMaxHp(); }},
      {11020, 1, 2, [] { return TimesInARow([] { return Level().TryRefreshShop(); }); }},
      {11033, 35, 45, [] { Level().SetCurrentMapLight(20); Repeat(2, [] { Level().TryBarLightRestore(); }); return Level().CurrentMapLightValue(); }},
      {11046, 1, 1, [] { return CountOf(Level().CurrentShopRelics()) - TBHelper::GetShopRelicCount(1); }},
      {11046, 0, 1, [] { return CountOf(Level().CurrentShopItems()) - TBHelper::GetShopItemCount(1); }},
      {11046, 6, 7, [] { return Relics().TriggerModifyShopRelicSlotCount(3) + Relics().TriggerModifyShopItemSlotCount(2); }},
  });
}

TEST_F(RelicRulesTest, LightAndMaps) {
  // The run reaches the next map only after the boss is beaten and the spoils are left.
  const auto nextMap = [] { EnterBattle(NodeType::Boss); WinBattle(); LeaveSpoils(); };
  // Clearing first removes the buffs of the boss before, so a sealed one belongs to the battle
  // just entered. Each call enters another boss battle, which is how 11036 uses up its charges.
  const auto sealsOne = [] { BuffManager::Instance().ClearBuffs(); EnterBattle(NodeType::Boss); return std::ranges::count_if(BuffManager::Instance().CurrentBuffs(), &BuffBase::IsSealed) == 1; };
  // 11032 moves a cost toward zero by 1 or 2 and does not cross it: 10 becomes 9 or 8, a gain of 3
  // shrinks to 2 or 1, and 1 becomes 0. In the second row of 11035 the upgrade comes after the map
  // was entered, so a plain relic's 3 shown nodes stay 3, and the continue shows no more. 11044
  // leaves the cost alone at the starting light; at 20 it turns 10 into -10 once or three times,
  // as asking for the cost spends a charge.
  Check({
      {11032, 9, 8, [] { return Level().GetModifiedMapLightCost(10); }},
      {11032, -2, -1, [] { return Relics().TriggerModifyMapLightCost(-3); }},
      {11032, 0, 0, [] { return Relics().TriggerModifyMapLightCost(1); }},
      {11034, 75, 75, [=] { nextMap(); return Level().CurrentMapLightValue(); }},
      {11035, 3, 5, [=] { nextMap(); return CountNodes(&NewRouteNodeEntry::IsInfoRevealed); }},
      {11035, 3, 5, [&] { nextMap(); Relics().TryUpgradeRelicForAd(11035); SaveAndContinue(); return CountNodes(&NewRouteNodeEntry::IsInfoRevealed); }},
      {11036, 1, 3, [=] { return TimesInARow(sealsOne); }},
      {11038, 110, 120, [] { return Level().CurrentMapMaxLightValue(); }},
      {11044, 10, 10, [] { return Level().GetModifiedMapLightCost(10); }},
      {11044, 1, 3, [] { Level().SetCurrentMapLight(20); return TimesInARow([] { return Level().GetModifiedMapLightCost(10) == -10; }); }},
  });
}

// clang-format on

TEST_F(RelicRulesTest, AnAbsorbedMineStillPays) {
  for (const bool isUpgraded : {false, true}) {
    FreshRun();
    GiveRelic(11006);
    GiveRelic(11011, isUpgraded);
    OpenBattle();
    HitMine();
    // Full 10 health shows that 11006 took the hit, so the coins below were paid for a mine that
    // did no harm.
    EXPECT_EQ(Level().PlayerHp(), 10);
    EXPECT_EQ(Level().Coins(), isUpgraded ? 5 : 3);
  }
}

TEST_F(RelicRulesTest, BountiesMarkElitesOfTheNextMapAndPayThere) {
  for (const bool isUpgraded : {false, true}) {
    FreshRun();
    GiveRelic(11039, isUpgraded);
    EnterBattle(NodeType::Boss);
    WinBattle();
    LeaveSpoils();

    int elites = 0;
    // Loops over a copy of the nodes, because the calls in the body go back into the level that
    // the list belongs to.
    for (const NewRouteNodeEntry& node : std::vector(RouteMap().Nodes)) {
      if (node.IsCleared || node.NodeType != NodeType::SpecialBattle) continue;
      ++elites;
      // The bounty is paid for the active node, so each elite is made active in turn without its
      // battle being played.
      Level().SetActiveNewRouteNode(node.NodeId);
      std::vector<SpoilEntry> spoils;
      Relics().TriggerPostAppendSpoils(spoils);
      // A marked elite yields one entry of 5 coins, an unmarked one an empty list.
      EXPECT_EQ(spoils, std::vector(node.HasExtraReward ? 1 : 0, SpoilEntry{.ItemId = Coin, .Count = 5}));
    }
    ASSERT_GT(elites, 0);
    // The map may have fewer elites than the 3 marks of the upgraded form, so the smaller number
    // counts.
    EXPECT_EQ(CountNodes(&NewRouteNodeEntry::HasExtraReward), std::min(elites, isUpgraded ? 3 : 1));
  }
}

TEST_F(RelicRulesTest, LineTipsStandRightOfTheRowsAndAboveTheColumnsUntilTheWin) {
  const auto shownTips = [] {
    std::vector<NumTip*> tips = Scene::World().GetComponentsInChildren<NumTip>();
    // Recycled tips can still be found in the scene and would spoil both the count and the empty
    // check after the win.
    std::erase_if(tips, [](const NumTip* tip) { return tip->IsRecycled(); });
    return tips;
  };
  GiveRelic(11003);
  GiveRelic(11004);
  OpenBattle();

  const MapCreator& map = *Level().MapCreator();
  // One relic serves the rows and the other the columns, so both are needed for 12 + 12 = 24 tips.
  ASSERT_EQ(CountOf(shownTips()), 2 * BoardSide);
  for (NumTip* tip : shownTips()) {
    const int index = tip->Data().ListenIndex;
    const bool isRow = tip->Data().ListenType == NumTipListenType::Row;
    int mines = 0;
    // A row tip keeps the second coordinate and walks along the first; a column tip does the
    // reverse.
    for (int i = 0; i < BoardSide; ++i) mines += (isRow ? map.GetGrid(i, index) : map.GetGrid(index, i))->Data().IsMine;
    EXPECT_EQ(tip->Data().AdjacentMineCount, mines);
    // Both places lie one cell outside the board: 12 is just past the last column, whose index is
    // 11, and -1 is just before the first row.
    const Vector2 place = isRow ? map.GetCellWorldPosition(BoardSide, index) : map.GetCellWorldPosition(index, -1);
    EXPECT_LT(Distance(tip->GetNode().GlobalPosition(), place), 0.001f);
  }
  WinBattle();
  EXPECT_THAT(shownTips(), testing::IsEmpty());
}

}  // namespace
}  // namespace lanternfall
