/*
 * Pops up an icon that swells, fades and then recycles itself. Init picks the sprite by id and
 * starts the animation.
 */
#include "board/effect_widgets/relic_normal_effect.h"

#include "data/display/sprite_manager.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/pools/pool_manager.h"

namespace lanternfall {

RelicNormalEffect& RelicNormalEffect::Show(Vector2 worldPosition, int itemId) {
  return PoolManager::Instance().GetGameObj<RelicNormalEffect>(Path, worldPosition, {.ItemId = itemId});
}

void RelicNormalEffect::Init() {
  const SpriteManager& sprites = SpriteManager::Instance();
  const int id = Data().ItemId;
  // Ids below 20001 are looked up as items, so 11007 gets an item sprite and 70013 a buff sprite.
  _sprite->SetSprite(id < FirstBuffId ? sprites.GetItemSpriteById(id) : sprites.GetBuffSpriteById(id));
  PlayAnim();
}

void RelicNormalEffect::PlayAnim() {
  constexpr float SwellDuration = 0.6f;
  constexpr float FadeDuration = 0.3f;

  _sprite->SetColor(colors::White.WithAlpha(0));
  GetNode().SetScale(0.75f);
  // The swell lasts 0.6 s, and the insert at 0 fades the icon in during its first 0.3 s. The fade
  // out follows the swell, so the icon recycles after 0.9 s.
  Sequence(*this)
      .Append(TweenScale(this, 1.5f, SwellDuration))
      .Append(TweenAlpha(_sprite, 0, FadeDuration))
      .Insert(0, TweenAlpha(_sprite, 1, FadeDuration))
      .OnComplete([this] { Recycle(); });
}

void RelicNormalEffect::Describe(Properties& properties) {
  Widgets::Describe(properties);
  properties.Field("sprite", _sprite);
}

}  // namespace lanternfall
