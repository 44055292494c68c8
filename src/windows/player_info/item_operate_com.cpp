/*
 * Runs an item button from its entrance to its recycling. Init fills the icon and count from the
 * data, hooks up the gestures and subscribes to the item events; Clear undoes those registrations.
 * Taps go to the ItemManager, and events are filtered by item id because each button receives
 * those of other items too.
 */
#include "windows/player_info/item_operate_com.h"

#include <fmt/core.h>

#include "data/display/sprite_manager.h"
#include "effects/items/item_manager.h"
#include "engine/templates/properties.h"
#include "framework/events/event_extensions.h"
#include "screens/common/motions.h"
#include "screens/common/refusal.h"
#include "screens/widgets/coin_effect.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {

void ItemOperateCom::Describe(Properties& properties) {
  properties.Field("count", _count);
  properties.Field("itemBtn", _itemBtn);
  properties.Field("spriteBk", _spriteBk);
  properties.Field("sprite", _sprite);
  properties.Field("downgradeImg", _downgradeImg);
  properties.Field("longPressGesture", _longPressGesture);
}

void ItemOperateCom::Init() {
  ShowAnim();
  // HideAnim leaves this set, so a reused button would ignore input without the reset.
  _isAnimating = false;
  const Sprite* icon = SpriteManager::Instance().GetItemSpriteById(Data().ItemId);
  _spriteBk->SetSprite(icon);
  _sprite->SetSprite(icon);
  _downgradeImg->SetActive(ItemManager::Instance().IsItemDowngraded(Data().ItemId));
  WriteCount();

  _longPressGesture->OnLongPressStart.Add(this, &ItemOperateCom::OnItemBtnLongPress);
  _longPressGesture->OnClick.Add(this, &ItemOperateCom::OnItemBtnClick);
  Subscribe<ItemDowngradeChangedArgs>(this, &ItemOperateCom::OnItemDowngradeChanged);
  Subscribe<ItemCoinGainedArgs>(this, &ItemOperateCom::OnItemCoinGained);
}

void ItemOperateCom::Clear() {
  UIWidgets::Clear();
  _longPressGesture->OnLongPressStart.Clear();
  _longPressGesture->OnClick.Clear();
  SafeUnsubscribe<ItemDowngradeChangedArgs>(this, &ItemOperateCom::OnItemDowngradeChanged);
  SafeUnsubscribe<ItemCoinGainedArgs>(this, &ItemOperateCom::OnItemCoinGained);
}

void ItemOperateCom::ShowAnim() {
  // The count stays invisible during the spin and pops in once it is over.
  _count->GetNode().SetScale(0);
  SpinIn(this).OnComplete([this] {
    const float angle = RandomSign() * SwayAngle;
    _itemBtn->SetAngle(angle);
    // With an angle of 5 the sway turns towards (-7, 5, -5); with -5 all three signs flip.
    BackAndForth(TweenRotation(_itemBtn, {SwayPitch * angle, angle, -angle}, SwayDuration));
    // A Refresh during the spin may already be punching the count, and that must not compete with
    // the pop-in.
    KillTweens(_count);
    PopIn(_count, AnimDuration);
  });
}

void ItemOperateCom::Refresh(int newNum) {
  Data().Num = newNum;
  WriteCount();
  KillTweens(_count);
  // The killed tween may have left the count at any scale, even 0, so the punch starts from full
  // size.
  _count->GetNode().SetScale(1);
  PunchScale(_count, CountPunch, AnimDuration);
}

void ItemOperateCom::WriteCount() const { _count->SetText(fmt::format("x{}", Data().Num)); }

void ItemOperateCom::HideAnim() {
  // Blocks taps and long presses while the button shrinks, so an item on its way out cannot be
  // used again.
  _isAnimating = true;
  KillTweens(this);
  TweenScale(this, 0, AnimDuration).SetEase(Ease::InBack).OnComplete([this] { Recycle(); });
}

void ItemOperateCom::OnItemBtnClick() {
  // UseItem returning false means the item was not used, which the button answers with the refusal
  // effect.
  if (!_isAnimating && !ItemManager::Instance().UseItem(Data().ItemId)) Refuse(_itemBtn);
}

void ItemOperateCom::OnItemBtnLongPress() {
  if (_isAnimating) return;
  // The downgrade overlay's own active state serves as the record of whether the item is sealed.
  ViewDeck::Show<WindowItemInfo>({.ItemId = Data().ItemId, .IsSealed = _downgradeImg->IsActiveSelf()});
}

void ItemOperateCom::OnItemDowngradeChanged(const ItemDowngradeChangedArgs& args) {
  if (args.ItemId == Data().ItemId) _downgradeImg->SetActive(args.IsDowngraded);
}

void ItemOperateCom::OnItemCoinGained(const ItemCoinGainedArgs& args) {
  if (args.ItemId == Data().ItemId) CoinEffectUtility::SpawnToPlayerCoin(_itemBtn, args.CoinCount);
}

}  // namespace lanternfall
