/*
 * Checks how rewards are drawn, offered, paid and saved: battle spoils, chests, the shop and the
 * bar. Each test begins with a run already started, puts the player, the record or the reward pool
 * in a known state and then reads the result back. Offers written straight into the record must be
 * persisted and the run continued before they become the current ones.
 */
#include <set>

#include "data/tables/tb_helper.h"
#include "run/rewards/shop_draws.h"
#include "run/rewards/spoil_draws.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

constexpr int Coin = TBHelper::GetCoinItemId();

class RewardsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    StartRun();
  }

  // Repeated ids collapse here, so comparing the size with the number of entries shows whether a
  // draw gave the same item twice.
  static std::set<int> IdsOf(const std::vector<SpoilEntry>& entries) {
    std::set<int> ids;
    for (const SpoilEntry& entry : entries) ids.insert(entry.ItemId);
    return ids;
  }
};

TEST_F(RewardsTest, SpoilsWaitAcrossARestartAndArePaidOnce) {
  EnterBattle(NodeType::SpecialBattle);
  WinBattle();
  const auto spoils = Level().CurrentSpoils();
  ASSERT_EQ(spoils.at(0).ItemId, Coin);
  const int coins = Level().Coins();
  // The payment is not in the save that the continued run reads. The same spoils wait there with
  // the coins from before, so claiming the first entry again must add its count once, not twice.
  Level().ClaimSpoils();

  Restart();
  Level().PrepareContinueRun();
  EXPECT_EQ(Level().CurrentSpoils(), spoils);
  EXPECT_TRUE(Level().ClaimSpoil(spoils[0].EntryId));
  EXPECT_FALSE(Level().ClaimSpoil(spoils[0].EntryId));
  EXPECT_EQ(Level().Coins(), coins + spoils[0].Count);
}

TEST_F(RewardsTest, ContinuingDropsSpoilsThatTheRecordDoesNotHold) {
  EnterNode(NodeType::NormalBattle);
  Level().RefreshNewRouteSpoils();
  ASSERT_FALSE(Level().CurrentSpoils().empty());
  Level().PrepareContinueRun();
  EXPECT_THAT(Level().CurrentSpoils(), testing::IsEmpty());
}

TEST_F(RewardsTest, SpoilsUseTheLightFromBeforeTheMoveAndABossIgnoresIt) {
  const auto coinsAt = [](NodeType type, int light) {
    Level().SetCurrentMapLight(light);
    EnterNode(type);
    Level().RefreshNewRouteSpoils();
    return Level().CurrentSpoils().at(0).Count;
  };
  // The move costs light, yet 50 must still pay as much as 70, because the light before the move
  // decides.
  EXPECT_EQ(coinsAt(NodeType::SpecialBattle, 50), coinsAt(NodeType::SpecialBattle, 70));
  EXPECT_LT(coinsAt(NodeType::SpecialBattle, 10), coinsAt(NodeType::SpecialBattle, 70));
  EXPECT_EQ(coinsAt(NodeType::Boss, 10), coinsAt(NodeType::Boss, 70));
}

TEST_F(RewardsTest, ADrawTakesEachRowOnceAndNoRelicTwice) {
  RewardPool pool;
  const auto relics = pool.SpoilCandidates(ItemType::Relic);
  for (size_t i = 2; i < relics.size(); ++i) pool.ExcludedIds.insert(relics[i].ItemId);
  SeededRandom random(1);
  // Three rows of type 2 share the two relics left in the pool and the row of type 99 brings no
  // entry, so nine requested draws end with two.
  const auto drawn = DrawRandomRewards({{2, 5}, {99, 5}, {2, 5}, {2, 5}}, 9, pool, random);
  EXPECT_EQ(drawn.size(), 2);
  EXPECT_EQ(IdsOf(drawn), (std::set{relics[0].ItemId, relics[1].ItemId}));

  pool.ModifySpoilTypeWeights = [](IntMap& weights) { weights.Remove(99); };
  EXPECT_EQ(DrawRandomRewards({{99, 100000}, {3, 1}}, 1, pool, random).size(), 1);
}

TEST_F(RewardsTest, DoublingDoublesCountsAndBringsAnotherRelicOnce) {
  Record().PendingSpoils = {{1, Coin, 7}, {2, 11011, 1}};
  Level().PersistSaveData();
  Level().PrepareContinueRun();
  EXPECT_TRUE(Level().TryDoubleCurrentSpoilsForAd());
  EXPECT_FALSE(Level().TryDoubleCurrentSpoilsForAd());
  const auto& spoils = Level().CurrentSpoils();
  // Three distinct ids show that the added relic is not a copy of 11011; it gets the entry id
  // after 1 and 2.
  ASSERT_EQ(IdsOf(spoils).size(), 3);
  EXPECT_EQ(spoils[0].Count, 14);
  EXPECT_EQ(spoils[2].EntryId, 3);
  EXPECT_TRUE(IsRelicItem(spoils[2].ItemId));
}

TEST_F(RewardsTest, AChestHoldsARelicOrExactlyOneConsumable) {
  EnterNode(NodeType::Chest);
  for (int seed = 1; seed <= 100; ++seed) {
    Level().SetRunSeed(seed);
    Level().EnterNewRouteChestNode();
    const auto& rewards = Level().CurrentChestRewards();
    if (std::ranges::any_of(rewards, IsRelicItem, &SpoilEntry::ItemId)) continue;
    ASSERT_EQ(rewards.size(), 1);
    EXPECT_EQ(TBHelper::GetItemType(rewards[0].ItemId), ItemType::Consumable);
  }
}

TEST_F(RewardsTest, AGoodIsSoldOnceAndAMissingOneKeepsTheFreePurchase) {
  const int good = Level().CurrentShopItems().at(0).ItemId;
  const int price = Level().GetCurrentShopPrice(good);
  SetCoins(price - 1);
  EXPECT_FALSE(Level().TryBuyShopItem(good));
  SetCoins(price * 2);
  EXPECT_TRUE(Level().TryBuyShopItem(good));
  // The free purchase must survive the refusal of the sold good and pay for the next one, which is
  // why the coins stay at one price.
  Level().GrantAdFreeShopPurchase();
  EXPECT_FALSE(Level().TryBuyShopItem(good));
  EXPECT_TRUE(Level().TryBuyShopItem(Level().CurrentShopItems().at(0).ItemId));
  EXPECT_FALSE(Level().HasPendingAdFreeShopPurchase());
  EXPECT_EQ(Level().Coins(), price);
  EXPECT_EQ(Level().GetItemCount(good), 1);
}

TEST_F(RewardsTest, AShopRelicFoundElsewhereIsReplacedButABoughtOneIsNot) {
  Record().CurrentMapShopRelics = {{0, 11011, 1}, {0, 11032, 1}, {0, 11046, 1}};
  Level().PersistSaveData();
  Level().PrepareContinueRun();
  SetCoins(999);
  const auto& shelf = Level().CurrentShopRelics();

  GiveRelic(11011);
  EXPECT_EQ(IdsOf(shelf).size(), 3);
  EXPECT_FALSE(IdsOf(shelf).contains(11011));
  // Buying 11032 leaves a gap: 3 goods become 2. Buying 11046 would leave 1, but its extra slot is
  // filled at once, so the count stays 2.
  Level().TryBuyShopItem(11032);
  EXPECT_EQ(shelf.size(), 2);
  Level().TryBuyShopItem(11046);
  EXPECT_EQ(shelf.size(), 2) << "this relic adds a slot";
  EXPECT_FALSE(IdsOf(shelf).contains(11046));
}

TEST_F(RewardsTest, AShopFillsSlotsWhoseQualityHasRunOutAndNeverRepeats) {
  const RewardPool pool;
  SeededRandom random(1);
  // With 99 slots and one row, the draw must go on past that row to every candidate and then stop
  // short instead of repeating a good.
  const auto goods = DrawShopGoods(ItemType::Consumable, {{1, 1}}, 99, pool, random);
  EXPECT_EQ(goods.size(), pool.ShopCandidates(ItemType::Consumable).size());
  EXPECT_EQ(IdsOf(goods).size(), goods.size());
}

TEST_F(RewardsTest, EachRestIsSoldOncePerMapAndNotAtFullHealth) {
  SetCoins(100);
  EXPECT_FALSE(Level().TryBarRest());
  // Makes room below the maximum without healing, so that both rests can give their full amount.
  Level().AddMaxHp(10);
  const int hp = Level().PlayerHp();
  EXPECT_TRUE(Level().TryBarRest());
  EXPECT_FALSE(Level().TryBarRest());
  EXPECT_TRUE(Level().TryBarGoodRest());
  EXPECT_EQ(Level().Coins(), 100 - TBHelper::GetBarRestCostCoin() - TBHelper::GetBarGoodRestCostCoin());
  EXPECT_EQ(Level().PlayerHp(), hp + TBHelper::GetBarRestResumeHp() + TBHelper::GetBarGoodRestResumeHp());
  EnterBattle(NodeType::Boss);
  WinBattle();
  EXPECT_TRUE(Level().CanUseBarRest());
}

TEST_F(RewardsTest, TheBarRestoresLightOnlyThroughARelicAndKeepsItsChargeAtFullLight) {
  Level().SetCurrentMapLight(50);
  EXPECT_FALSE(Level().TryBarLightRestore());
  GiveRelic(11033);
  Level().SetCurrentMapLight(100);
  EXPECT_FALSE(Level().TryBarLightRestore());

  Level().SetCurrentMapLight(90);
  // At 90 the relic offers 15, but 10 reach the maximum of 100. The refusal at full light must not
  // have used up the charge, or the next call would fail.
  EXPECT_EQ(Level().QueryBarLightRestoreValue(), 15);
  EXPECT_TRUE(Level().TryBarLightRestore());
  EXPECT_EQ(Level().CurrentMapLightValue(), 100);
  EXPECT_FALSE(Level().CanUseBarLightRestore());
  EXPECT_TRUE(Level().CanUseBarRest());
}

}  // namespace

}  // namespace lanternfall
