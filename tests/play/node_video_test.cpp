/*
 * Spends the whole allowance of each video placement on the shop, upgrade and spoils screens, once
 * in a normal run and once in an endless one. The tests ask the level for the current placement
 * and its limit, use the button that many times, and then expect it to be gone.
 */
#include "play/node_screen_test.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {
namespace {

// Each run mode has its own placements, with their own limits.
class NodeVideoTest : public NodeScreenTest, public testing::WithParamInterface<GameRunMode> {
 protected:
  void StartRun() override { (GetParam() == GameRunMode::Endless ? OpenEndlessRun : OpenRun)(_driver); }

  // Up to the reward, which is given when its notice is tapped away.
  void WatchVideo(std::string_view button) {
    Press(button);
    Press("Mask", "WindowAdTip");
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, NodeVideoTest, testing::Values(GameRunMode::Normal, GameRunMode::Endless));

TEST_P(NodeVideoTest, VideosRestockTheShopWithCardsThatCanBeSeen) {
  Visit(NodeType::Shop);
  for (int uses = Level().GetAdPlacementMaxCount(Level().CurrentRefreshShopAdPlacement()); uses > 0; --uses) {
    Buy(Stock().back());  // Its card goes back to the pool shrunk to nothing.
    // Taken after the purchase, so that the difference below comes from the video and not from the
    // sold good.
    const std::vector<int> before = Stock();
    WatchVideo("RefreshAdBtn");
    EXPECT_NE(Stock(), before);
    // Stock lists relics before items, and the reachable cards must follow that same order.
    EXPECT_EQ(ShownCards(), Stock());
  }
  EXPECT_FALSE(FindButton("RefreshAdBtn"));
}

TEST_P(NodeVideoTest, AVideoMakesOneGoodFree) {
  const auto freePrices = [] { return std::ranges::count(ActiveTexts(), "x0"); };
  // With a single coin, the unchanged balance at the end shows that the goods were really free.
  Visit(NodeType::Shop, 1);
  for (int uses = Level().GetAdPlacementMaxCount(Level().CurrentFreeShopGoodsAdPlacement()); uses > 0; --uses) {
    WatchVideo("FreePurchaseAdBtn");
    EXPECT_EQ(freePrices(), std::ssize(Stock()));
    const int good = Stock().back();
    Buy(good);
    EXPECT_TRUE(Level().HasItem(good));
    // The offer covers every good until one is bought, and then the rest have their prices back.
    EXPECT_EQ(freePrices(), 0);
  }
  EXPECT_EQ(Level().Coins(), 1);
  EXPECT_FALSE(FindButton("FreePurchaseAdBtn"));
}

TEST_P(NodeVideoTest, VideosUpgradeThePickForFreeUpToTheirLimit) {
  Visit(NodeType::Upgrade, 100);
  Press("AdBtn");
  EXPECT_FALSE(FindButton("Mask", "WindowAdTip")) << "nothing is picked";

  // Each use needs a relic not yet upgraded. A limit above three would make at() throw, and the
  // list would have to grow.
  const std::vector<int> relicIds = {11011, 11005, 11034};
  for (int use = 0; use < Level().GetAdPlacementMaxCount(Level().CurrentRelicUpgradeAdPlacement()); ++use) {
    GainAndPick(relicIds.at(use));
    WatchVideo("AdBtn");
    EXPECT_TRUE(IsRelicUpgraded(relicIds.at(use)));
  }
  EXPECT_EQ(Level().Coins(), 100);
  EXPECT_FALSE(FindButton("AdBtn"));
}

TEST_P(NodeVideoTest, AVideoDoublesEachHaulOnceUpToItsLimit) {
  StartRun();
  for (int uses = Level().GetAdPlacementMaxCount(Level().CurrentDoubleSpoilsAdPlacement()); uses > 0; --uses) {
    OpenSpoils(_driver, {{CoinId, 23}, {11005, 1}});
    WatchVideo("AdBtn");
    EXPECT_TRUE(Shows("x46"));
    // The coins double on their card, 23 to 46, while two entries become three cards.
    EXPECT_EQ(ShownCards().size(), 3);
    // The same haul cannot be doubled again, even with uses left.
    EXPECT_FALSE(FindButton("AdBtn"));
  }
  OpenSpoils(_driver, {{CoinId, 23}});
  EXPECT_FALSE(FindButton("AdBtn"));
}

}  // namespace
}  // namespace lanternfall
