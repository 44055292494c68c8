/*
 * Takes gifts, rests, chest contents, event options and spoils by pressing their buttons, then
 * checks both the screen and the level behind it. Several tests run the same cycle: take
 * something, call LeaveAndContinue while the node is still open, and expect the gain undone and
 * the offer back. They then take again, leave by the node's own way out, continue once more and
 * expect the gain to be kept exactly once. The helpers find event options by their words and read
 * which sprite a button wears.
 */
#include "data/save/save_manager.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "play/node_screen_test.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardScreensTest : public NodeScreenTest {
 protected:
  // Below the first level there is no consumable and no event to draw.
  static void LockAllContent() { SaveManager::Instance().GameSaveData()->ExperienceLevel = -1; }

  // Event options share one button name, so the words in the child text tell them apart. A wording
  // that is not on screen throws, which fails the test at that choice rather than at some later
  // check.
  void Choose(std::string_view words) {
    for (const ReachableButton& button : ReachableButtons()) {
      if (button.Name != "EventBtn" || button.Target->Find("eventText")->GetComponent<Text>()->PlainText() != words)
        continue;
      _driver.Tap(button.Pixel);
      Settle();
      return;
    }
    throw std::runtime_error(fmt::format("No option reads {}", words));
  }

  // The picture of a button: a screen's one main action wears the lantern.
  static std::string Look(std::string_view button, std::string_view owner) {
    // An unreachable button yields an empty name, so a comparison with a sprite name fails instead
    // of dereferencing nothing.
    const auto found = FindButton(button, owner);
    return found ? found->Target->GetComponent<Button>()->GetSprite()->Name : "";
  }
};

TEST_F(RewardScreensTest, TheInitialRewardIsOfferedUnchangedUntilItsScreenIsLeft) {
  OpenInitialReward(_driver);
  const std::vector<InitialRewardOption> offer = Level().GetInitialRewardOptions();
  const int coins = Level().Coins();
  Press("@CoinOptionBtn");
  EXPECT_EQ(Level().Coins(), coins + offer[0].Count);
  // Taking one gift withdraws the others, which leaves the exit as the main action.
  EXPECT_FALSE(FindButton("@RelicOptionBtn"));
  EXPECT_TRUE(Shows("就这样了！"));
  EXPECT_EQ(Look("@LeaveOptionBtn", "UIInitialReward"), "ButtonLantern") << "leaving is all that is left";

  // The coin gift was taken but the screen was not left, so continuing must undo it and show the
  // same offer.
  LeaveAndContinue();
  EXPECT_EQ(Level().GetInitialRewardOptions(), offer);
  // This opens the item's details without taking it; the gift itself is taken further down through
  // its option button.
  Press("@ItemBtn");
  EXPECT_THAT(ShownWindowNames(), testing::Contains("WindowItemInfo"));
  Press("Mask", "WindowItemInfo");
  Press("@ItemOptionBtn");
  Press("@LeaveOptionBtn");

  LeaveAndContinue();
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  // Equal to the count before the first choice, so the coins taken and then abandoned did not come
  // back with the second choice.
  EXPECT_EQ(Level().Coins(), coins);
  EXPECT_EQ(Level().GetItemCount(offer[2].ItemId), offer[2].Count);
}

TEST_F(RewardScreensTest, AGiftThatDoesNotExistHasNoButton) {
  // Comes before the screen opens, so that the offer is drawn while no consumable is unlocked.
  LockAllContent();
  OpenInitialReward(_driver);
  ASSERT_FALSE(Level().GetInitialRewardOption(2));
  EXPECT_TRUE(FindButton("@RelicOptionBtn"));
  EXPECT_FALSE(FindButton("@ItemOptionBtn"));
  EXPECT_FALSE(FindButton("@ItemBtn"));
}

TEST_F(RewardScreensTest, EachRestIsSoldOnceAndOnlyToTheWounded) {
  Visit(NodeType::Bar, 100);
  // At full health the rest is refused, and the 100 coins stay untouched.
  Press("@RestBtn");
  EXPECT_EQ(Level().Coins(), 100);
  EXPECT_FALSE(FindButton("@RestoreLightBtn"));

  Level().TakeDamage(3);
  // Saves the wound. Without this, continuing would go back to full health and the check for 1
  // heart below would fail.
  Level().PersistSaveData();
  Press("@RestBtn");
  EXPECT_EQ(Level().PlayerHp(), 1 + TBHelper::GetBarRestResumeHp());
  EXPECT_FALSE(FindButton("@RestBtn"));

  LeaveAndContinue();
  EXPECT_EQ(Level().PlayerHp(), 1);
  // The light button was missing earlier in this visit; holding this item is what brings it up.
  Level().AddItem(11033);
  Press("@RestoreLightBtn");
  EXPECT_EQ(Level().CurrentMapLightValue(), 100);
  Press("@RestestBtn");
  LeaveNode();
  LeaveAndContinue();
  OpenNode(_driver, NodeType::Bar);
  // Only the better rest is paid for: the first rest was undone by continuing, and restoring the
  // light took no coins.
  EXPECT_EQ(Level().Coins(), 100 - TBHelper::GetBarGoodRestCostCoin());
  // The better rest stays sold at the next bar, while the ordinary one is on offer again.
  EXPECT_FALSE(FindButton("@RestestBtn"));
  EXPECT_TRUE(FindButton("@RestBtn"));
}

TEST_F(RewardScreensTest, AChestHoldsTheSameAfterAContinueAndPaysOnce) {
  Visit(NodeType::Chest);
  const std::vector<int> contents = ShownCards();
  // Stops here on an empty chest, since front() is called on the contents below.
  ASSERT_THAT(contents, testing::Not(IsEmpty()));
  EXPECT_EQ(Look("@ExitBtn", "UIChest"), "ButtonPaper");
  Press("@ReceiveBtn");
  EXPECT_THAT(ShownCards(), IsEmpty());
  EXPECT_TRUE(Shows("箱子空了"));
  EXPECT_EQ(Look("@ExitBtn", "UIChest"), "ButtonLantern");

  LeaveAndContinue();
  EXPECT_EQ(ShownCards(), contents);
  EXPECT_EQ(Look("@ExitBtn", "UIChest"), "ButtonPaper");
  EXPECT_FALSE(Level().HasItem(contents.front()));
  Press("@ReceiveBtn");
  LeaveNode();
  LeaveAndContinue();
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  // A count of 2 would mean that the first, abandoned taking had survived.
  for (const int itemId : contents) EXPECT_EQ(Level().GetItemCount(itemId), 1);
}

TEST_F(RewardScreensTest, AnEventAllowsOneChoiceWhichCountsOnceItIsLeft) {
  OpenRun(_driver);
  OpenEvent(_driver, 13001);
  const int coins = Level().Coins();
  // The refused option does not use up the choice, so the other options must still be there.
  Choose("泡一泡脚");
  EXPECT_TRUE(Shows("绕湖而行")) << "healing is refused at full health";
  Choose("捞一捞湖底");
  EXPECT_FALSE(Shows("绕湖而行"));
  EXPECT_TRUE(Shows(TBHelper::GetOptionSelectedDesc(13001, 2)));

  LeaveAndContinue();
  Choose("捞一捞湖底");
  Choose("离开");
  LeaveAndContinue();
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  // The option was chosen twice but pays its 12 coins once, because the first choice was dropped
  // on continuing.
  EXPECT_EQ(Level().Coins(), coins + 12);
}

TEST_F(RewardScreensTest, ATradeShowsItsCostAndItsGain) {
  OpenRun(_driver);
  OpenEvent(_driver, 13002);
  EXPECT_THAT(ActiveTexts(), testing::IsSupersetOf({"-15", "x22", "x1"}));
}

TEST_F(RewardScreensTest, ANodeWithoutAnEventCanBeLeft) {
  _expectedErrors = {testing::HasSubstr("当前没有可用事件")};
  OpenRun(_driver);
  // Has to precede opening the node, so that the draw of an event finds nothing and the screen
  // falls back to a lone way out.
  LockAllContent();
  OpenNode(_driver, NodeType::Event);
  Choose("离开");
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  // The panel alone would not prove this: a node still active would be reopened on continuing.
  EXPECT_FALSE(Level().HasActiveNewRouteNode(NodeType::Event));
}

TEST_F(RewardScreensTest, SpoilsAreTakenSinglyOrTogetherAndTheRestIsLostOnLeaving) {
  OpenRun(_driver);
  const int coins = Level().Coins();
  OpenSpoils(_driver, {{CoinId, 23}, {12004, 1}});
  TapCard(12004);
  // Cancelling must leave the card in place, or the second tap on it would find nothing.
  Press("@CancelBtn");
  TapCard(12004);
  Press("@ClaimBtn");
  EXPECT_THAT(ShownCards(), ElementsAre(CoinId));
  EXPECT_EQ(Look("@ExitBtn", "UISpoils"), "ButtonPaper");
  Press("@ReceiveBtn");
  EXPECT_THAT(ShownCards(), IsEmpty());
  EXPECT_FALSE(FindButton("AdBtn"));
  EXPECT_EQ(Look("@ExitBtn", "UISpoils"), "ButtonLantern");
  EXPECT_EQ(Level().Coins(), coins + 23);

  LeaveAndContinue();
  EXPECT_THAT(ShownCards(), ElementsAre(CoinId, 12004));
  TapCard(CoinId);
  Press("@ClaimBtn");
  LeaveNode();
  LeaveAndContinue();
  EXPECT_EQ(CurrentPanelName(), "UINewSelectRoute");
  // The coins are claimed in both rounds, yet the total rises by 23 and not 46.
  EXPECT_EQ(Level().Coins(), coins + 23);
  EXPECT_FALSE(Level().HasItem(12004));
}

TEST_F(RewardScreensTest, TheSpoilsOfAnEndlessBossLeadToItsSuffering) {
  OpenEndlessRun(_driver);
  // Puts the level in the state that follows a boss, so that leaving the spoils leads to the
  // suffering choice instead of the route.
  Level().PrepareEndlessSufferingSelectionAfterBoss();
  OpenSpoils(_driver, {{CoinId, 23}});
  Press("@ExitBtn", "UISpoils");
  EXPECT_EQ(CurrentPanelName(), "UIEndlessSuffering");
}

TEST_F(RewardScreensTest, TheDetailWindowDescribesTheFormThatApplies) {
  const auto describes = [](int itemId, bool isOtherForm) {
    return Shows(
        ToPlainText(ParseRichText(isOtherForm ? TBHelper::GetItemUpgradeDesc(itemId) : TBHelper::GetItemDesc(itemId))));
  };
  OpenRun(_driver);
  Level().AddItem(11011, 1, true);
  // The flag says whether the upgraded description is expected. A sealed item shows it, and so
  // does 11011, which was added above in its upgraded form. An override left at its default state,
  // or the handbook, brings 11011 back to the base description.
  const std::vector<std::pair<WindowItemInfoData, bool>> cases = {
      {{.ItemId = 12004}, false},
      {{.ItemId = 12004, .IsSealed = true}, true},
      {{.ItemId = 11011}, true},
      {{.ItemId = 11011, .HasUpgradeStateOverride = true}, false},
      {{.ItemId = 11011, .IsHandbook = true}, false},
  };
  for (const auto& [item, isOtherForm] : cases) {
    ViewDeck::Show<WindowItemInfo>(item);
    Settle();
    EXPECT_TRUE(describes(item.ItemId, isOtherForm)) << item.ItemId << ' ' << isOtherForm;
  }
  // Relies on the last case having left 11011 on show in its base form, so that the button has a
  // form to switch to.
  Press("@ViewUpgradeBtn");
  EXPECT_TRUE(describes(11011, true));
}

}  // namespace
}  // namespace lanternfall
