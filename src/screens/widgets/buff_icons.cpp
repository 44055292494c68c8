/*
 * Shows debuffs as pooled icons. `BuffCom` and `BuffBtn` read their data in `Init` and pass the
 * picture and marks to a `BuffCard`, which does the drawing for both. The button also covers
 * locked handbook entries and opens the info window on a tap.
 */
#include "screens/widgets/buff_icons.h"

#include "data/display/sprite_manager.h"
#include "data/save/save_manager.h"
#include "engine/templates/properties.h"
#include "screens/common/motions.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/buff_info/window_buff_info.h"

namespace lanternfall {
namespace {

constexpr float BuffIconGrowDuration = 0.3f;

}  // namespace

void BuffCard::Describe(Properties& properties) {
  properties.Field("buffImgBk", _buffImgBk);
  properties.Field("buffImg", _buffImg);
  properties.Field("unknownImg", _unknownImg);
  properties.Field("upgradeImg", _upgradeImg);
  properties.Field("sealImg", _sealImg);
}

void BuffCard::Show(int buffId, bool isUpgraded, bool isSealed) const {
  const Sprite* picture = SpriteManager::Instance().GetBuffSpriteById(buffId);
  _buffImgBk->SetSprite(picture);
  _buffImg->SetSprite(picture);
  _upgradeImg->SetActive(isUpgraded);
  _sealImg->SetActive(isSealed);
}

void BuffCard::SetUnknown(bool isUnknown) const {
  _buffImgBk->SetActive(!isUnknown);
  _buffImg->SetActive(!isUnknown);
  _unknownImg->SetActive(isUnknown);
}

// Each axis gets a random sign, and the tween swings to the opposite angles. The y angle is
// flipped between the two images: if the picture starts at (20, 20, 5), its backing starts at (20,
// -20, 5).
void BuffCard::Wobble() const {
  Vector3 angles = WobbleAngles;
  for (int axis = 0; axis < Vector3::length(); ++axis) angles[axis] *= RandomSign();
  for (const Handle<Image>& image : {_buffImg, _buffImgBk}) {
    // The swing has no end of its own, so an earlier one must be stopped before the new start is
    // set.
    KillTweens(image);
    image->GetNode().SetRotation(angles);
    BackAndForth(TweenRotation(image, -angles, WobbleDuration));
    angles.y = -angles.y;
  }
}

void BuffCom::Describe(Properties& properties) { properties.Field("card", _card); }

void BuffCom::Init() {
  PopIn(this, BuffIconGrowDuration).SetDelay(Data().Delay);
  _card->Show(Data().BuffId, Data().IsUpgrade, Data().IsSealed);
}

void BuffBtn::Describe(Properties& properties) {
  properties.Field("buffBtn", _buffBtn);
  properties.Field("card", _card);
}

void BuffBtn::Init() {
  // Only the battle state pops in, so a reused button in the handbook needs its full size set
  // here.
  GetNode().SetScale(1);
  if (Data().CurrState == BuffBtnData::State::Battle) PopIn(this, BuffIconGrowDuration).SetDelay(Data().Delay);
  _card->Show(Data().BuffId, Data().IsUpgrade, Data().IsSealed);
  _card->SetUnknown(IsLocked());
  _buffBtn->OnClick.Add(this, &BuffBtn::OnBuffBtnClick);
}

void BuffBtn::Clear() {
  UIWidgets::Clear();
  // `Init` adds the handler at each use. Without this, a button from the pool would answer one tap
  // several times.
  _buffBtn->OnClick.Clear();
}

// The save is asked only in the handbook; in battle a debuff is shown even if its entry is still
// locked.
bool BuffBtn::IsLocked() const {
  return Data().CurrState == BuffBtnData::State::Handbook &&
         !SaveManager::Instance().IsHandbookBuffUnlocked(Data().BuffId);
}

void BuffBtn::OnBuffBtnClick() {
  if (!IsLocked()) ViewDeck::Show<WindowBuffInfo>({.BuffId = Data().BuffId, .IsUpgrade = Data().IsUpgrade});
}

}  // namespace lanternfall
