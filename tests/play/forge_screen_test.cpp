#include "play/node_screen_test.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {
namespace {

class ForgeScreenTest : public NodeScreenTest {
 protected:
  void SetUp() override { Visit(NodeType::Upgrade, 100); }

  // The newest relic is the last card of the choice.
  void GainAndPick(int relicId) {
    Level().AddItem(relicId);
    Press("@SourceRelicBtn");
    Press("ItemBtn", "SelectRelicCom");
    Press("@SelectBtn");
  }
};

TEST_F(ForgeScreenTest, AnUpgradeIsPaidOnceAndHoldsThePlayerUntilItsCoinsHaveLanded) {
  Press("@UpgradeBtn");
  EXPECT_EQ(Level().Coins(), 100) << "nothing is picked";

  GainAndPick(11011);
  Level().PersistSaveData();
  const int price = RelicManager::Instance().CurrentRelicUpgradeCost();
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
  _driver.Wait(2);
}

TEST_F(ForgeScreenTest, VideosUpgradeThePickForFreeUpToTheirLimit) {
  Press("AdBtn");
  EXPECT_FALSE(FindButton("Mask", "WindowAdTip")) << "nothing is picked";

  const std::vector<int> relicIds = {11011, 11005, 11034};
  for (int use = 0; use < Level().GetAdPlacementMaxCount(AdPlacementType::NormalFreeRelicUpgrade); ++use) {
    GainAndPick(relicIds.at(use));
    WatchVideo("AdBtn");
    EXPECT_TRUE(IsRelicUpgraded(relicIds.at(use)));
  }
  EXPECT_EQ(Level().Coins(), 100);
  EXPECT_FALSE(FindButton("AdBtn"));
}

}  // namespace
}  // namespace lanternfall
