/*
 * Shows one of the shop's goods with its count and price, and buys it on request. LevelManager
 * decides whether the purchase goes through: a refusal leaves the window open, while a success
 * informs the opener and closes it. A click on the mask closes it without buying.
 */
#include "windows/purchase/window_purchase.h"

#include "data/save/save_manager.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "screens/common/motions.h"
#include "screens/common/refusal.h"
#include "screens/widgets/item_card.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {

void WindowPurchase::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("costNum", _costNum);
  properties.Field("itemName", _itemName);
  properties.Field("itemDesc", _itemDesc);
  properties.Field("num", _num);
  properties.Field("buyBtn", _buyBtn);
  properties.Field("card", _card);
}

void WindowPurchase::DeclareButtons(ButtonBindings& buttons) { buttons.Add("@BuyBtn", &WindowPurchase::OnClickBuyBtn); }

Task<> WindowPurchase::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowPurchase::HideWindow});
  return {};
}

void WindowPurchase::OnShow() {
  RefreshInfo();
  OpenWindowAnim();
  Rock(_card, 5 * RandomSign(), 5);
  PopIn(_buyBtn, 0.3f, BuyBtnScale);
}

void WindowPurchase::RefreshInfo() {
  const int itemId = Data().ItemId;
  const ItemType type = TBHelper::GetItemType(itemId);
  // Looking at a relic or consumable is enough to unlock its handbook entry, bought or not.
  if (type == ItemType::Relic || type == ItemType::Consumable) SaveManager::Instance().UnlockHandbookItem(itemId);
  _card->Show(itemId);
  _itemName->SetText(TBHelper::GetItemName(itemId));
  _itemDesc->SetText(TBHelper::GetItemDesc(itemId));
  _num->SetActive(type != ItemType::Relic);
  ShowCount(*_num, Data().Num);
  // The price is asked for at each refresh and is not part of the window's data.
  ShowPrice(*_costNum, LevelManager::Instance().GetCurrentShopPrice(itemId));
}

void WindowPurchase::OnClickBuyBtn() {
  if (!LevelManager::Instance().TryBuyShopItem(Data().ItemId)) {
    ShakeInRefusal(_viewNode);
    Refuse(_buyBtn);
    return;
  }
  // The opener hears of the purchase only after it has succeeded, and before the window starts to
  // close.
  Data().OnPurchaseSuccess();
  HideWindow();
  MusicManager::Instance().PlayOnceShotSound("购买成功");
}

void WindowPurchase::HideWindow() {
  CloseWindowAnim();
  // Work still running on the button is ended first, so that it does not pull against the
  // shrinking to 0.
  _buyBtn->EndOwnedWorkBelow();
  TweenScale(_buyBtn, 0, WindowAnimDuration).SetEase(Ease::InBack);
}

}  // namespace lanternfall
