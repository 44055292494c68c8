/*
 * Buys from the shop through its cards and purchase window, comparing the cards on screen with the
 * level's stock and coins. A purchase counts at once but is saved only by leaving the node, so
 * continuing earlier restores both the goods and the 500 coins. Tests that alter the stock or the
 * player's items directly reload or reopen the screen before relying on it.
 */
#include "play/node_screen_test.h"

namespace lanternfall {
namespace {

using ShopScreenTest = NodeScreenTest;

TEST_F(ShopScreenTest, APurchaseIsPaidOnceAndKeptOnlyByLeavingTheStall) {
  Visit(NodeType::Shop);
  const std::vector<int> stock = Stock();
  // The last good is bought so that the remaining cards are simply the stock without its end.
  const int good = stock.back();
  const int coinsAfter = 500 - Level().GetCurrentShopPrice(good);
  ASSERT_EQ(ShownCards(), stock);

  TapCard(good);
  // The position is kept because the first tap may close the window. The second follows without
  // settling, and must not buy again.
  const Vector2 buy = FindButton("@BuyBtn").value().Pixel;
  _driver.Tap(buy);
  _driver.Tap(buy);
  EXPECT_EQ(ShownCards(), std::vector(stock.begin(), stock.end() - 1));
  EXPECT_EQ(Level().Coins(), coinsAfter);

  LeaveAndContinue();
  EXPECT_EQ(ShownCards(), stock);
  EXPECT_EQ(Level().Coins(), 500);
  EXPECT_FALSE(Level().HasItem(good));

  Buy(good);
  LeaveNode();
  LeaveAndContinue();
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  EXPECT_EQ(Level().Coins(), coinsAfter);
  EXPECT_EQ(Level().GetItemCount(good), 1);
}

TEST_F(ShopScreenTest, RepeatedRefusalsLeaveTheWindowInItsPlace) {
  Visit(NodeType::Shop, 1);
  TapCard(Stock().front());
  // Lets the window come to rest before its place is noted.
  _driver.Wait(0.5f);
  const ReachableButton buy = FindButton("@BuyBtn").value();
  const Vector2 place = buy.Target->GlobalPosition();
  // Quick taps restart the refusal's shake while it is running. A shake that began from the
  // displaced position would leave the window off its place.
  for (int tap = 0; tap < 6; ++tap) _driver.Tap(buy.Pixel);
  EXPECT_NE(buy.Target->GlobalPosition(), place);
  _driver.Wait(1);
  EXPECT_EQ(buy.Target->GlobalPosition(), place);
  EXPECT_EQ(Level().Coins(), 1);
}

TEST_F(ShopScreenTest, TheGoodThatAPurchaseBringsGetsACardAtOnce) {
  constexpr int ExtraShelfRelic = 11046;
  Visit(NodeType::Shop);
  // Makes this relic the only one on the shelf. It has to be persisted, since continuing reads the
  // shop back from the save.
  Level().CurrentRunSaveData().CurrentMapShopRelics = {{.ItemId = ExtraShelfRelic, .Count = 1}};
  Level().PersistSaveData();
  LeaveAndContinue();

  Buy(ExtraShelfRelic);
  // One relic was sold and one is there again, so the purchase itself brought it. The final
  // purchase also relies on it being first in the stock.
  ASSERT_EQ(Level().CurrentShopRelics().size(), 1);
  EXPECT_EQ(ShownCards(), Stock());
  EXPECT_FALSE(Shows("遗物卖完了"));
  Buy(Stock().front());
  EXPECT_TRUE(Shows("遗物卖完了"));
}

TEST_F(ShopScreenTest, TheRelicRestocksItOnce) {
  Visit(NodeType::Shop);
  EXPECT_FALSE(FindButton("@RefreshBtn"));
  Level().AddItem(11020);
  // The item was added behind the screen's back, so the shop is reopened to show the button.
  ReopenRunScreen(_driver);
  const std::vector<int> before = Stock();
  Press("@RefreshBtn");
  EXPECT_NE(Stock(), before);
  EXPECT_EQ(ShownCards(), Stock());
  EXPECT_FALSE(FindButton("@RefreshBtn"));
}

}  // namespace
}  // namespace lanternfall
