/*
 * Shows one boss's picture, name and description, all looked up from the BossId in the window's
 * data. OnShow fills the view before it starts the opening animation, and a tap on the mask closes
 * it.
 */
#include "windows/boss_info/window_boss_info.h"

#include "data/display/sprite_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "screens/common/fade_out_effect.h"
#include "screens/common/motions.h"

namespace lanternfall {

void WindowBossInfo::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("bossName", _bossName);
  properties.Field("bossDesc", _bossDesc);
  properties.Field("bossImgBk", _bossImgBk);
  properties.Field("bossImg", _bossImg);
  properties.Field("effect", _effect);
}

Task<> WindowBossInfo::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowBossInfo::OnMaskClick});
  return {};
}

void WindowBossInfo::OnShow() {
  RefreshInfo();
  OpenWindowAnim();
}

void WindowBossInfo::RefreshInfo() {
  const int bossId = Data().BossId;
  // Both images get the same sprite and the same motion, so the backing moves in step with the
  // picture.
  for (const Handle<Image>& image : {_bossImgBk, _bossImg}) {
    image->SetSprite(SpriteManager::Instance().GetBossSpriteById(bossId));
    BackAndForth(TweenY(image, FloatHeight, FloatDuration));
  }
  _bossName->SetText(TBHelper::GetBossName(bossId));
  _bossDesc->SetText(TBHelper::GetBossDesc(bossId));
}

void WindowBossInfo::OnMaskClick() {
  CloseWindowAnim();
  // The particles get a fade of their own, started alongside the closing animation.
  FadeOutEffect(*_effect);
}

}  // namespace lanternfall
