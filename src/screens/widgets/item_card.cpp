#include "screens/widgets/item_card.h"

#include "data/display/common_setting.h"
#include "data/display/sprite_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/random/random_utils.h"

namespace lanternfall {

void ItemCard::Show(int itemId) {
  const Sprite* icon = SpriteManager::Instance().GetItemSpriteById(itemId);
  _itemImgBk->SetSprite(icon);
  _itemImg->SetSprite(icon);
  SetIconVisible(true);
  Dress(TBHelper::GetItemQuality(itemId));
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
  if (const auto tint = Color::Parse(CommonSetting::ItemQualityColorDic().GetOr(quality))) _qualityBk->SetColor(*tint);
  SetGlowing(quality == static_cast<int>(ItemQuality::Legendary));
}

void ItemCard::SetGlowing(bool isGlowing) const {
  KillTweens(_lightImg);
  _lightImg->SetActive(isGlowing);
  if (!isGlowing) return;
  _lightImg->GetNode().SetAngle(0);
  _lightImg->GetNode().SetScale(1);
  TweenAngle(_lightImg, 360, GlowTurnDuration).SetEase(Ease::Linear).SetLoops(Endless);
  TweenScale(_lightImg, GlowBreathScale, GlowBreathDuration).SetEase(Ease::InOutSine).SetLoops(Endless, LoopType::Yoyo);
}

float ItemCard::Wobble() const {
  Vector3 start = WobbleAngles;
  for (int axis = 0; axis < Vector3::length(); ++axis) {
    if (RandomUtils::RandomInt(1, 100) > 50) start[axis] = -start[axis];
  }
  StopWobble();
  for (const Handle<Image>& image : {_itemImgBk, _itemImg}) {
    image->GetNode().SetRotation(start);
    TweenRotation(image, -start, WobbleDuration).SetEase(Ease::InOutSine).SetLoops(Endless, LoopType::Yoyo);
  }
  return start.z;
}

void ItemCard::StopWobble() const {
  KillTweens(_itemImgBk);
  KillTweens(_itemImg);
}

void ItemCard::Describe(Properties& properties) {
  properties.Field("qualityBk", _qualityBk);
  properties.Field("quality", _quality);
  properties.Field("lightImg", _lightImg);
  properties.Field("itemImgBk", _itemImgBk);
  properties.Field("itemImg", _itemImg);
}

}  // namespace lanternfall
