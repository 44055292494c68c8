/*
 * Checks what the relic manager keeps for the relics of a run: their places, counters, upgrades
 * and the price of the next upgrade. Relics are gained and lost through the level, and their
 * effects are set off by `Trigger` calls or by playing. Several cases save and continue midway,
 * since the active relics are then rebuilt from the save and must neither lose a counter nor
 * repeat what they gave when gained.
 */
#include <functional>

#include "effects/relics/relic_factory.h"
#include "effects_test.h"

namespace lanternfall {
namespace {

using RelicManagerTest = EffectsTest;
using testing::ElementsAre;

TEST_F(RelicManagerTest, EveryRelicOfTheTableHasItsClass) {
  for (const ItemWeight& row : TBHelper::GetItemsByType(ItemType::Relic)) {
    const auto relic = RelicFactory::Create(row.ItemId);
    ASSERT_TRUE(relic) << row.ItemId;
    EXPECT_EQ(relic->RelicId(), row.ItemId);
  }
  // An id without a class gives no relic and one warning, not an exception.
  EXPECT_FALSE(RelicFactory::Create(11051));
  EXPECT_EQ(_log.Count(LogKind::Warning, "11051"), 1);
}

TEST_F(RelicManagerTest, ANewcomerTakesThePlaceFreedLastUntilTheRunIsContinued) {
  for (const int id : {11010, 11011, 11012}) GiveRelic(id);
  Level().RemoveItem(11010);
  Level().RemoveItem(11011);
  // The removals freed the second place and then the third. 11013 takes the third, freed last,
  // 11014 takes the second, and 11015 goes to the end because no gap is left. 11031 is there from
  // the start of the run.
  for (const int id : {11013, 11014, 11015}) GiveRelic(id);
  EXPECT_THAT(Relics().ActiveRelics().Keys(), ElementsAre(11031, 11014, 11013, 11012, 11015));
  SaveAndContinue();
  // After the rebuild the freed places no longer matter, and the relics stand in the order they
  // were gained.
  EXPECT_THAT(Relics().ActiveRelics().Keys(), ElementsAre(11031, 11012, 11013, 11014, 11015));
}

TEST_F(RelicManagerTest, AnObtainEffectComesOncePerAcquisition) {
  GiveRelic(11028);
  GiveRelic(11005, true);
  SaveAndContinue();
  // Both gains come once: a second grant on the continue would make 60 coins and 26 health.
  EXPECT_EQ(Level().Coins(), 30);
  EXPECT_EQ(Level().PlayerMaxHp(), 23);

  // Losing the relic and gaining it again is a new acquisition, so the 30 coins come a second
  // time.
  Level().RemoveItem(11028);
  GiveRelic(11028);
  EXPECT_EQ(Level().Coins(), 60);
}

TEST_F(RelicManagerTest, CountersAndUpgradesSurviveTwoContinues) {
  struct Case {
    int RelicId;
    std::function<void()> Act;
    std::string Counter;
  };
  const auto useItem = [] { GiveAndUse(12003); };
  const auto hurt = [] { Level().TakeDamage(3); };
  // The relics are held upgraded, so the counters follow the upgraded rules. 11009 doubles each
  // third use, for example, and after two uses shows a word instead of a number.
  const std::vector<Case> cases{
      {11006, [] { Relics().TriggerBombHit({}); }, "2"},  // A battle's charges come back.
      {11008, hurt, "1"},
      {11009, [=] { Repeat(2, useItem); }, "双"},
      {11014, [] { Repeat(2, [] { Relics().TriggerModifyShopPrice(9); }); }, "0"},
      {11017, [] { Repeat(2, [] { Relics().TriggerBarRest(); }); }, "2"},
      {11018, [] { Relics().TriggerBattleWin(); }, "1"},
      {11020, [] { Level().TryRefreshShop(); }, "1"},
      {11023, [] { Level().AddBlueHp(1); }, "1"},
      {11025, useItem, "1"},
      {11026, useItem, "开"},
      {11027, useItem, "旗"},
      {11033, [] { Relics().TriggerConsumeBarLightRestore(); }, "0"},
      {11036, [] { EnterBattle(NodeType::Boss); }, "2"},
      {11037, [] { Level().TakeDamage(99); }, "0"},
      {11041, [] { GiveRelic(11010); }, "1"},
      {11042, hurt, "2"},
      {11044, [] { Repeat(2, [] { Level().ConsumeCurrentMapLight(5); }); }, "2"},
      {11047, hurt, "1"},
      {11050, [] { Relics().TriggerModifyClaimedSpoilEntry({.ItemId = Coin, .Count = 9}); }, "3"},
      {14001, [] { Repeat(2, [] { Relics().TriggerBombHit({}); }); }, "2"},
  };
  for (const Case& each : cases) {
    FreshRun();
    GiveRelic(each.RelicId, true);
    each.Act();
    // The second continue reads a save written from restored state, so a counter that is loaded
    // but not saved again would be lost here.
    Repeat(2, [&] { SaveAndContinue(); });
    EXPECT_EQ(Counter(each.RelicId), each.Counter) << each.RelicId;
    // A relic without an upgrade in the table stays plain, even though the upgraded form was asked
    // for.
    EXPECT_EQ(Relics().TryGetRelic(each.RelicId)->IsUpgraded(), TBHelper::IsItemUpgrade(each.RelicId)) << each.RelicId;
  }
}

TEST_F(RelicManagerTest, AnUpgradeAddsOnlyItsOwnChargeAndANewMapRefillsAll) {
  GiveRelic(11020);
  std::vector<bool> offers;
  On<Relic_11020CanRefreshChangedArgs>(
      [&](const Relic_11020CanRefreshChangedArgs& args) { offers.push_back(args.CanRefresh); });
  Level().TryRefreshShop();
  // The refresh spent the single charge of the plain form. The upgrade adds 1 without returning
  // the spent one, so the counter shows 1 and not 2.
  Relics().TryUpgradeRelicForAd(11020);
  EXPECT_EQ(Counter(11020), "1");
  EnterBattle(NodeType::Boss);
  WinBattle();
  EXPECT_EQ(Counter(11020), "2");
  // The new map refills the counter from 1 to 2 but sends no third message, as a refresh was on
  // offer already.
  EXPECT_THAT(offers, ElementsAre(false, true));
}

TEST_F(RelicManagerTest, TheFreeUseCounterNeverGoesNegativeOnAnUpgrade) {
  GiveRelic(11025);
  std::vector<std::string> shown;
  On<RelicCounterChangedArgs>([&](const RelicCounterChangedArgs& args) { shown.push_back(args.Text); });
  Repeat(3, [] { GiveAndUse(12003); });
  // Upgraded, the relic makes each third use free, so after three paid uses the count would stand
  // at 2 - 3 = -1. It shows the free mark instead, and the free use then starts a new count at 2.
  Relics().TryUpgradeRelicForAd(11025);
  GiveAndUse(12003);
  EXPECT_THAT(shown, ElementsAre("2", "1", "免", "免", "2"));
}

TEST_F(RelicManagerTest, PaidUpgradesGrowDearerAndRefusalsAndVideosDoNot) {
  for (const int id : {11010, 11011, 11012, 11013, 11014}) GiveRelic(id);
  // The prices run 15, 22, 33 and 50. Three purchases leave 49 coins, one short of the fourth. The
  // refusals and the video upgrade that come first must leave the price at 15, or the coins would
  // not reach.
  SetCoins(15 + 22 + 33 + 49);
  EXPECT_FALSE(Relics().TryUpgradeRelic(11031)) << "has no upgrade";
  EXPECT_FALSE(Relics().TryUpgradeRelic(11015)) << "not held";
  EXPECT_TRUE(Relics().TryUpgradeRelicForAd(11010));
  EXPECT_FALSE(Relics().TryUpgradeRelic(11010)) << "upgraded already";
  for (const int id : {11011, 11012, 11013}) EXPECT_TRUE(Relics().TryUpgradeRelic(id));
  EXPECT_FALSE(Relics().TryUpgradeRelic(11014)) << "a coin short";

  EXPECT_EQ(Level().Coins(), 49);
  EXPECT_EQ(Relics().CurrentRelicUpgradeCost(), 50);
  EXPECT_TRUE(Relics().TryGetRelic(11013)->IsUpgraded());
  EXPECT_FALSE(Relics().TryGetRelic(11014)->IsUpgraded());
}

TEST_F(RelicManagerTest, ASealHidesTheUpgradeAndTakesItsChargeForTheBattle) {
  GiveRelic(11006, true);
  const auto relic = Relics().TryGetRelic(11006);
  int changes = 0;
  On<RelicUpgradeSealChangedArgs>([&](const RelicUpgradeSealChangedArgs&) { ++changes; });

  // The second call finds the seal in place and sends no message.
  Repeat(2, [&] { relic->SetUpgradeSealed(true); });
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(relic->IsUpgraded());
  EXPECT_FALSE(relic->CanApplyUpgrade());
  relic->SetUpgradeSealed(false);
  EXPECT_TRUE(relic->IsUpgraded());
  // The upgraded form has 2 charges. The seal took one, and lifting it brings back the upgrade but
  // not the charge.
  EXPECT_EQ(Counter(11006), "1");
}

}  // namespace
}  // namespace lanternfall
