/*
 * Plays a short pop of an item's icon over a given node. SpawnAt takes the widget from the pool
 * and moves it onto the source, while Init starts an animation that ends by recycling the widget,
 * so callers keep no handle.
 */
#include "screens/route/normal_trigger_effect.h"

#include "data/display/sprite_manager.h"
#include "engine/templates/properties.h"
#include "engine/tween/tweens.h"
#include "framework/pools/pool_manager.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

void NormalTriggerEffect::Describe(Properties& properties) {
  properties.Field("normalTriggerEffect", _normalTriggerEffect);
}

void NormalTriggerEffect::Init() {
  Image& icon = *_normalTriggerEffect;
  icon.SetSprite(SpriteManager::Instance().GetItemSpriteById(Data().ItemId));
  icon.SetAlpha(0);
  icon.GetNode().SetScale(StartScale);
  // Growth and fade-in start together; the fade-out waits for the longer of them, so the whole
  // runs 0.6 + 0.3 = 0.9 seconds.
  Sequence(*this)
      .Append(TweenScale(icon, EndScale, GrowDuration))
      .Join(TweenAlpha(icon, 1, FadeDuration))
      .Append(TweenAlpha(icon, 0, FadeDuration))
      .OnComplete([this] { Recycle(); });
}

void NormalTriggerEffectUtility::SpawnAt(NodeRef source, int itemId) {
  auto& effect = PoolManager::Instance().GetUIObj<NormalTriggerEffect>(NormalTriggerEffect::Path, ViewDeck::Canvas(),
                                                                       {.ItemId = itemId});
  // The parent is the canvas and not the source, so only the global position puts the icon over
  // it.
  effect.GetNode().SetGlobalPosition(source->GlobalPosition());
}

}  // namespace lanternfall
