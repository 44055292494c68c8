/*
 * Fills an item's card with a picture and dresses its frame by quality. The show methods all pass
 * through `Dress`, which sets the frame and its tint and switches the legendary glow. Glow and
 * wobble are lasting tweens, so each start first stops the earlier ones and a card can be shown
 * again and again.
 */
#include "screens/widgets/item_card.h"

#include "data/display/common_setting.h"
#include "data/display/sprite_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "screens/common/motions.h"

namespace lanternfall {

void ItemCard::Show(int itemId) {
  ShowPicture(SpriteManager::Instance().GetItemSpriteById(itemId));
  // Has to come second, because `ShowPicture` dresses the card as common.
  Dress(TBHelper::GetItemQuality(itemId));
}

void ItemCard::ShowPicture(const Sprite* picture) {
  _itemImgBk->SetSprite(picture);
  _itemImg->SetSprite(picture);
  SetIconVisible(true);
  Dress(static_cast<int>(ItemQuality::Common));
}

void ItemCard::ShowEmpty() {
  SetIconVisible(false);
  Dress(static_cast<int>(ItemQuality::Common));
}

void ItemCard::SetIconVisible(bool isVisible) const {
  _itemImgBk->SetActive(isVisible);
  _itemImg->SetActive(isVisible);
}

void ItemCard::Dress(int quality) const {
  _quality->SetSprite(SpriteManager::Instance().GetItemQualitySpriteByType(quality));
  // A colour text that does not parse leaves the present tint in place.
  if (const auto tint = Color::Parse(CommonSetting::ItemQualityColorDic().GetOr(quality))) _qualityBk->SetColor(*tint);
  SetGlowing(quality == static_cast<int>(ItemQuality::Legendary));
}

void ItemCard::SetGlowing(bool isGlowing) const {
  KillTweens(_lightImg);
  _lightImg->SetActive(isGlowing);
  if (!isGlowing) return;
  // Stopped tweens leave the light at any angle and size, so the turn and the pulse get a fixed
  // start.
  _lightImg->GetNode().SetAngle(0);
  _lightImg->GetNode().SetScale(1);
  Spin(_lightImg, GlowTurnDuration, 360);
  Pulse(_lightImg, GlowBreathScale, GlowBreathDuration);
}

void ItemCard::Wobble() const {
  Vector3 start = WobbleAngles;
  for (int axis = 0; axis < Vector3::length(); ++axis) start[axis] *= RandomSign();
  // Both images take the same angles and stay together, for example from (20, 20, 5) to (-20, -20,
  // -5).
  for (const Handle<Image>& image : {_itemImgBk, _itemImg}) {
    KillTweens(image);
    image->GetNode().SetRotation(start);
    BackAndForth(TweenRotation(image, -start, WobbleDuration));
  }
}

void ItemCard::WobbleAgainst(NodeRef backing) const {
  Wobble();
  KillTweens(backing);
  // Reads the angle that `Wobble` has just set, so the order matters: with the icon at z = 5 the
  // backing gets -5.
  Rock(backing, -_itemImg->GetNode().Rotation().z, WobbleDuration);
}

void ItemCard::Describe(Properties& properties) {
  properties.Field("qualityBk", _qualityBk);
  properties.Field("quality", _quality);
  properties.Field("lightImg", _lightImg);
  properties.Field("itemImgBk", _itemImgBk);
  properties.Field("itemImg", _itemImg);
}

}  // namespace lanternfall
