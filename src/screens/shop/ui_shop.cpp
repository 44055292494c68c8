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
  const auto grantFreePurchase = [] {
    LevelManager::Instance().GrantAdFreeShopPurchase();
    return true;
  };
  _refreshAdBtn->SetOffer({.Type = AdOfferType::RefreshShop,
                           .Grant = [] { return LevelManager::Instance().TryRefreshShopForAd(); },
                           .OnGranted = redraw});
  _freePurchaseAdBtn->SetOffer({.Type = AdOfferType::FreeShopGoods,
                                .Condition = [] { return !LevelManager::Instance().HasPendingAdFreeShopPurchase(); },
                                .Grant = grantFreePurchase,
                                .OnGranted = redraw});
  _refreshAdBtn->LockWith(*_freePurchaseAdBtn);
  _freePurchaseAdBtn->LockWith(*_refreshAdBtn);
}

void UIShop::RefreshShopGoodsView() {
  ItemCom::RecycleAllIn(_relicList);
  ItemCom::RecycleAllIn(_itemList);
  OnShopGoodsChanged();
  _refreshBtn->SetActive(LevelManager::Instance().CanRefreshShop());
}

void UIShop::OnShopGoodsChanged() {
  StockShelf(*_relicList, *_relicEmptyCom, LevelManager::Instance().CurrentShopRelics());
  StockShelf(*_itemList, *_itemEmptyCom, LevelManager::Instance().CurrentShopItems());
}

// Adds the cards that are missing, since a purchase can bring a new good. A sold card takes itself away.
void UIShop::StockShelf(Node& shelf, Node& emptyCom, const std::vector<SpoilEntry>& goods) {
  const std::vector<ItemCom*> cards = shelf.GetComponentsInChildren<ItemCom>();
  for (const SpoilEntry& good : goods) {
    const auto showsGood = [&](const ItemCom* card) { return card->Data().ItemId == good.ItemId; };
    if (std::ranges::none_of(cards, showsGood)) ItemCom::Spawn(shelf, CurrState::Shop, good);
  }
  emptyCom.SetActive(goods.empty());
}

void UIShop::OnRelic11020CanRefreshChanged(const Relic_11020CanRefreshChangedArgs& args) {
  _refreshBtn->SetActive(args.CanRefresh);
}

void UIShop::OnClickRefreshBtn() {
  if (LevelManager::Instance().TryRefreshShop()) RefreshShopGoodsView();
}

void UIShop::OnClickExitBtn() { LeaveRepeatableNode<UIShop>(); }

}  // namespace lanternfall
