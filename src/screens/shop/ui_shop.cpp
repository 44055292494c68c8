/*
 * Lays out the shop's relics and consumables as cards and keeps them in step with the level's
 * stock. RefreshShopGoodsView empties both shelves and fills them anew, on show, after a refresh
 * and after an ad reward. OnShopGoodsChanged, which also answers the stock event, only adds cards
 * that are missing, so the rest keep their places. The goods themselves live in LevelManager; this
 * screen holds no list of its own.
 */
#include "screens/shop/ui_shop.h"

#include <algorithm>

#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "screens/common/node_screen.h"
#include "screens/widgets/ad_button.h"
#include "screens/widgets/item_com.h"

namespace lanternfall {

void UIShop::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("refreshAdBtn", _refreshAdBtn);
  properties.Field("freePurchaseAdBtn", _freePurchaseAdBtn);
  properties.Field("refreshBtn", _refreshBtn);
  properties.Field("relicList", _relicList);
  properties.Field("itemList", _itemList);
  properties.Field("emptyCom_1", _relicEmptyCom);
  properties.Field("emptyCom_2", _itemEmptyCom);
}

void UIShop::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@RefreshBtn", &UIShop::OnClickRefreshBtn);
  buttons.Add("@ExitBtn", &UIShop::OnClickExitBtn);
}

Task<> UIShop::OnCreate() {
  Subscribe<Relic_11020CanRefreshChangedArgs>(this, &UIShop::OnRelic11020CanRefreshChanged);
  Subscribe<ShopGoodsChangedArgs>(this, &UIShop::OnShopGoodsChanged);
  return {};
}

void UIShop::OnShow() {
  RefreshShopGoodsView();
  InitShopAdState();
  PlayRouteMusic();
}

void UIShop::InitShopAdState() {
  const Action redraw(this, &UIShop::RefreshShopGoodsView);
  // Wrapped to return true, as Grant must report a result; the shop refresh beside it reports its
  // own, which can be a failure.
  const auto grantFreePurchase = [] {
    LevelManager::Instance().GrantAdFreeShopPurchase();
    return true;
  };
  _refreshAdBtn->SetOffer({.Type = AdOfferType::RefreshShop,
                           .Grant = [] { return LevelManager::Instance().TryRefreshShopForAd(); },
                           .OnGranted = redraw});
  // The condition holds the offer back while a free purchase is still waiting to be used.
  _freePurchaseAdBtn->SetOffer({.Type = AdOfferType::FreeShopGoods,
                                .Condition = [] { return !LevelManager::Instance().HasPendingAdFreeShopPurchase(); },
                                .Grant = grantFreePurchase,
                                .OnGranted = redraw});
  _refreshAdBtn->LockWith(*_freePurchaseAdBtn);
  _freePurchaseAdBtn->LockWith(*_refreshAdBtn);
}

void UIShop::RefreshShopGoodsView() {
  // The shelves are cleared first, so OnShopGoodsChanged finds no cards and deals all goods out
  // afresh, with relics filling the top shelf again.
  ItemCom::RecycleAllIn(_relicList);
  ItemCom::RecycleAllIn(_itemList);
  OnShopGoodsChanged();
  _refreshBtn->SetActive(LevelManager::Instance().CanRefreshShop());
}

void UIShop::OnShopGoodsChanged() {
  const std::vector<SpoilEntry>& relics = LevelManager::Instance().CurrentShopRelics();
  const std::vector<SpoilEntry>& items = LevelManager::Instance().CurrentShopItems();
  // Both card lists are taken before anything is spawned, and goods are matched to them by ItemId.
  // Cards added during this pass are therefore not seen by the checks, and two new goods with the
  // same id each get a card.
  const std::vector<ItemCom*> relicCards = _relicList->GetComponentsInChildren<ItemCom>();
  const std::vector<ItemCom*> itemCards = _itemList->GetComponentsInChildren<ItemCom>();
  const auto shows = [](const std::vector<ItemCom*>& cards, int itemId) {
    return std::ranges::any_of(cards, [itemId](const ItemCom* card) { return card->Data().ItemId == itemId; });
  };

  // A card stays where it stands, so that nothing moves under the player's finger.
  int onTopShelf = static_cast<int>(
      std::ranges::count_if(relics, [&](const SpoilEntry& good) { return shows(relicCards, good.ItemId); }));
  bool relicsBelow = false;
  for (const SpoilEntry& good : relics) {
    // The lower shelf is asked first: a relic already there stays there even when the top shelf
    // has room again. Dealt afresh, 7 relics stand 5 above and 2 below. If one of the upper 5
    // leaves the stock and a new relic arrives, the count is 4, so the newcomer goes on top and
    // the lower 2 do not move.
    if (shows(itemCards, good.ItemId)) {
      relicsBelow = true;
    } else if (shows(relicCards, good.ItemId)) {
      continue;
    } else if (onTopShelf < RelicsPerShelf) {
      ItemCom::Spawn(*_relicList, CurrState::Shop, good);
      ++onTopShelf;
    } else {
      // Relics past what the top shelf holds at a thumb's size stand on the lower one, before the consumables.
      ItemCom::Spawn(*_itemList, CurrState::Shop, good);
      relicsBelow = true;
    }
  }
  // Runs after the relics, so that on a fresh deal the spilled ones stand before the consumables.
  for (const SpoilEntry& good : items) {
    if (!shows(itemCards, good.ItemId)) ItemCom::Spawn(*_itemList, CurrState::Shop, good);
  }
  _relicEmptyCom->SetActive(relics.empty());
  // Relics on the lower shelf count as goods, so its empty note stays away even when no
  // consumables are left.
  _itemEmptyCom->SetActive(items.empty() && !relicsBelow);
}

void UIShop::OnRelic11020CanRefreshChanged(const Relic_11020CanRefreshChangedArgs& args) {
  // The event brings the new state with it, so only the button changes and the shelves are not
  // redrawn.
  _refreshBtn->SetActive(args.CanRefresh);
}

void UIShop::OnClickRefreshBtn() {
  // When the refresh is refused, the shelves keep their cards.
  if (LevelManager::Instance().TryRefreshShop()) RefreshShopGoodsView();
}

void UIShop::OnClickExitBtn() { LeaveRepeatableNode<UIShop>(); }

}  // namespace lanternfall
