/*
 * Buys upgrades at the forge, starting with 100 coins, and watches the time in which the paid
 * coins are still flying. Leaving is blocked during that time, and the block must end even if the
 * screen goes first.
 */
#include "play/node_screen_test.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {
namespace {

class ForgeScreenTest : public NodeScreenTest {
 protected:
  void SetUp() override { Visit(NodeType::Upgrade, 100); }
};

TEST_F(ForgeScreenTest, AnUpgradeIsPaidOnceAndHoldsThePlayerUntilItsCoinsHaveLanded) {
  Press("@UpgradeBtn");
  EXPECT_EQ(Level().Coins(), 100) << "nothing is picked";

  GainAndPick(11011);
  Level().PersistSaveData();
  // Read now, since the price shown afterwards is already that of the next upgrade.
  const int price = RelicManager::Instance().CurrentRelicUpgradeCost();
  // No time is given between these presses: the second must not pay again, and the exit must not
  // open.
  _driver.Press("@UpgradeBtn");
  _driver.Press("@UpgradeBtn");
  _driver.Press("@ExitBtn", "UIRelicUpgrade");
  Settle();
  Press("@UpgradeBtn");
  EXPECT_EQ(CurrentPanelName(), "UIRelicUpgrade");
  EXPECT_TRUE(IsRelicUpgraded(11011));
  EXPECT_EQ(Level().Coins(), 100 - price);
  EXPECT_TRUE(Shows(fmt::format("x{}", RelicManager::Instance().CurrentRelicUpgradeCost())));

  LeaveNode();
  LeaveAndContinue();
  EXPECT_TRUE(IsRelicUpgraded(11011));
  EXPECT_EQ(Level().Coins(), 100 - price);
}

TEST_F(ForgeScreenTest, CoinsThatOutliveTheScreenBlockNothing) {
  GainAndPick(11011);
  _driver.Press("@UpgradeBtn");
  ASSERT_TRUE(Level().IsUiExitBlocked());
  ViewDeck::HideCurrentPanel();
  EXPECT_FALSE(Level().IsUiExitBlocked());
  // The coins still in flight come to their end without the screen.
  _driver.Wait(2);
}

}  // namespace
}  // namespace lanternfall
