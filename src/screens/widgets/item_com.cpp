/*
 * Shows one item on a pooled card, whose state decides on the price, the count and the window a
 * tap opens. `Spawn` fills the data from a spoil entry, `Init` sets the card up for that state,
 * and `Clear` takes off the click handler and the event subscription. A shop card redraws its
 * price as the player's items change. After a purchase it plays `HideAnim` and stays switched off
 * until its screen recycles it.
 */
#include "screens/widgets/item_com.h"

#include "data/save/save_manager.h"
#include "effects/relics/catalogue/relic_11028.h"
#include "effects/relics/catalogue/relic_11029.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/rewards/reward_pool.h"
#include "screens/widgets/coin_effect.h"
#include "screens/widgets/item_texts.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/item_info/window_item_info.h"
#include "windows/purchase/window_purchase.h"
#include "windows/spoils/window_spoils.h"

namespace lanternfall {

ItemCom& ItemCom::Spawn(NodeRef list, CurrState state, const SpoilEntry& entry) {
  return PoolManager::Instance().GetUIObj<ItemCom>(Path, list,
                                                   {.CurrState = state,
                                                    .ItemId = entry.ItemId,
                                                    .Num = entry.Count,
                                                    .EntryId = entry.EntryId,
                                                    .IsUpgraded = entry.IsRelicUpgraded});
}

void ItemCom::RecycleAllIn(NodeRef list) {
  for (ItemCom* card : list->GetComponentsInChildren<ItemCom>()) card->Recycle();
}

void ItemCom::Describe(Properties& properties) {
  properties.Field("num", _num);
  properties.Field("costCom", _costCom);
  properties.Field("costNum", _costNum);
  properties.Field("itemBtn", _itemBtn);
  properties.Field("card", _card);
  properties.Field("unknownImg", _unknownImg);
  properties.Field("upgradeImg", _upgradeImg);
}

void ItemCom::Init() {
  // The last use may have ended with the hide animation.
  _itemBtn->GetNode().SetScale(1);
  _itemBtn->GetNode().SetAngle(0);
  _itemBtn->SetInteractable(true);

  _card->Show(Data().ItemId);
  // Must follow `Show`, which makes the icon visible again.
  _card->SetIconVisible(IsKnown());
  _card->Wobble();
  _unknownImg->SetActive(!IsKnown());
  _upgradeImg->SetActive(Data().IsUpgraded);
  ShowCount(*_num, Data().Num);
  // Relics and handbook entries carry no count.
  _num->SetActive(!IsRelicItem(Data().ItemId) && Data().CurrState != CurrState::HandBook);
  _itemBtn->OnClick.Add(this, &ItemCom::OnItemBtnClick);

  const bool isForSale = Data().CurrState == CurrState::Shop;
  _costCom->SetActive(isForSale);
  if (!isForSale) return;
  RefreshCostInfo();
  // The price's colour depends on what the player can pay, so it is redrawn whenever the player's
  // items change. Other states return above and never subscribe.
  Subscribe<PlayerItemChangedArgs>(this, &ItemCom::RefreshCostInfo);
}

// Undoes what `Init` attached, so that a card in the pool neither reacts to events nor collects a
// second click handler. The state is not asked, though only shop cards have subscribed.
void ItemCom::Clear() {
  _itemBtn->OnClick.Clear();
  SafeUnsubscribe<PlayerItemChangedArgs>(this, &ItemCom::RefreshCostInfo);
  UIWidgets::Clear();
}

void ItemCom::RefreshCostInfo() { ShowPrice(*_costNum, LevelManager::Instance().GetCurrentShopPrice(Data().ItemId)); }

// Only the handbook can hide an item. A chest card shares its branch in `OnItemBtnClick` but
// always passes this test.
bool ItemCom::IsKnown() const {
  return Data().CurrState != CurrState::HandBook || SaveManager::Instance().IsHandbookItemUnlocked(Data().ItemId);
}

void ItemCom::OnItemBtnClick() {
  switch (Data().CurrState) {
    case CurrState::Spoil:
      ViewDeck::Show<WindowSpoils>({.ItemId = Data().ItemId, .EntryId = Data().EntryId});
      break;
    case CurrState::Shop:
      // The card is hidden by the success callback alone, so closing the window without buying
      // leaves it on the shelf.
      ViewDeck::Show<WindowPurchase>(
          {.ItemId = Data().ItemId, .Num = Data().Num, .OnPurchaseSuccess = {this, &ItemCom::HideAnim}});
      break;
    case CurrState::Chest:
    case CurrState::HandBook:
      if (IsKnown()) ViewDeck::Show<WindowItemInfo>({.ItemId = Data().ItemId});
      break;
  }
}

void ItemCom::HideAnim() {
  // Keeps a sold card from being tapped again during its spin; `Init` allows taps again at the
  // next use.
  _itemBtn->SetInteractable(false);
  _itemBtn->GetNode().EndOwnedWorkBelow();
  // For items that give no coins the amount is 0, which spawns no pictures.
  CoinEffectUtility::SpawnToPlayerCoin(_itemBtn, CoinsGivenWhenTaken());
  // The full turn and the shrinking run together, so the card is gone after `HideDuration`, 0.2 s.
  Sequence(*this)
      .Append(TweenAngle(_itemBtn, -360, HideDuration).SetEase(Ease::Linear))
      .Join(TweenScale(_itemBtn, 0, HideDuration).SetEase(Ease::Linear))
      .OnComplete([this] { SetActive(false); });
}

// Sets only the size of the coin burst and pays nothing out. The coin item counts with its number,
// so a card of 20 coins sends 4 pictures, and the two relics count with their fixed rewards.
int ItemCom::CoinsGivenWhenTaken() const {
  if (Data().ItemId == TBHelper::GetCoinItemId()) return Data().Num;
  if (Data().ItemId == Relic_11028::Id) return Relic_11028::CoinReward;
  if (Data().ItemId == Relic_11029::Id) return Relic_11029::CoinReward;
  return 0;
}

}  // namespace lanternfall
