#pragma once

#include <vector>

#include "data/tables/tb_helper.h"
#include "play/play_test.h"
#include "screens/widgets/item_com.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

// A run, and the ways in which a player deals with the screens of its nodes.
class NodeScreenTest : public PlayTest {
 protected:
  static constexpr int CoinId = TBHelper::GetCoinItemId();

  virtual void StartRun() { OpenRun(_driver); }

  // With the coins saved, as they would be on arriving.
  void Visit(NodeType type, int coins = 500) {
    StartRun();
    SetCoins(coins);
    OpenNode(_driver, type);
  }

  static void SetCoins(int coins) {
    Level().RemoveItem(CoinId, Level().Coins());
    Level().AddItem(CoinId, coins);
  }

  void LeaveAndContinue() {
    Press("@ExitBtn", "WindowPlayerInfo");
    Press("@ConfirmBtn");
    Press("@ContinueBtn");
  }

  void LeaveNode() {
    Press("@ExitBtn", CurrentPanelName());
    ASSERT_EQ(CurrentPanelName(), "UINewSelectRoute");
  }

  // The items whose cards a finger can reach, in order.
  std::vector<int> ShownCards() {
    _driver.Wait(ItemCom::HideDuration * 2);
    std::vector<int> itemIds;
    for (const ReachableButton& button : ReachableButtons()) {
      if (const auto* card = button.Target->GetComponentInParent<ItemCom>()) itemIds.push_back(card->Data().ItemId);
    }
    return itemIds;
  }

  void TapCard(int itemId) {
    for (ItemCom* card : ViewDeck::CurrentPanel()->GetNode().GetComponentsInChildren<ItemCom>()) {
      if (card->Data().ItemId != itemId) continue;
      _driver.Tap(PixelOf(card));
      Settle();
      return;
    }
    throw std::runtime_error(fmt::format("No card shows item {}", itemId));
  }

  static std::vector<int> Stock() {
    std::vector<int> itemIds;
    for (const SpoilEntry& good : Level().CurrentShopRelics()) itemIds.push_back(good.ItemId);
    for (const SpoilEntry& good : Level().CurrentShopItems()) itemIds.push_back(good.ItemId);
    return itemIds;
  }

  void Buy(int itemId) {
    TapCard(itemId);
    Press("@BuyBtn");
  }

  // The newest relic is the last card of the choice.
  void GainAndPick(int relicId) {
    Level().AddItem(relicId);
    Press("@SourceRelicBtn");
    Press("ItemBtn", "SelectRelicCom");
    Press("@SelectBtn");
  }
};

}  // namespace lanternfall
