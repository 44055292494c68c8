/*
 * Draws the handbook's entries and opens the info window of the one that is tapped. Each entry
 * works out from the save, and for relics and consumables also from the account's level, whether
 * it is met, and hands that to the shared HandBookPicture. A tap on an entry that is not met does
 * nothing.
 */
#include "screens/handbook/hand_book_entries.h"

#include "data/display/sprite_manager.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/templates/properties.h"
#include "run/level_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/boss_info/window_boss_info.h"
#include "windows/buff_info/window_buff_info.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {

// A met entry shows its picture over an opaque black copy. One that is allowed but not met shows
// the copy at 0.3 and the unknown mark; one that is not allowed shows the faint copy alone, and
// HandBookItem adds the lock.
void HandBookPicture::Show(const Sprite* sprite, bool isMet, bool isAllowed) const {
  Img->SetSprite(sprite);
  Img->SetActive(isMet);
  ImgBk->SetSprite(sprite);
  ImgBk->SetColor(colors::Black.WithAlpha(isMet ? 1 : 0.3f));
  UnknownImg->SetActive(isAllowed && !isMet);
}

void HandBookItem::Describe(Properties& properties) {
  properties.Field("itemBtn", _picture.Btn);
  properties.Field("itemImg", _picture.Img);
  properties.Field("itemImgBk", _picture.ImgBk);
  properties.Field("unknownImg", _picture.UnknownImg);
  properties.Field("lockImg", _lockImg);
}

void HandBookItem::Init() {
  const SpriteManager& sprites = SpriteManager::Instance();
  _picture.Show(IsDebuff() ? sprites.GetBuffSpriteById(Data().Id) : sprites.GetItemSpriteById(Data().Id), IsMet(),
                IsAllowed());
  _lockImg->SetActive(!IsAllowed());
}

// Debuffs have no level to reach, so they are never locked.
bool HandBookItem::IsAllowed() const {
  return IsDebuff() ||
         TBHelper::IsItemUnlockedByExperience(Data().Id, LevelManager::Instance().CurrentExperienceLevel());
}

bool HandBookItem::IsMet() const {
  const SaveManager& saves = SaveManager::Instance();
  // An item that the save knows still counts as unmet below its level, so picture and lock never
  // show together.
  return IsDebuff() ? saves.IsHandbookBuffUnlocked(Data().Id) : IsAllowed() && saves.IsHandbookItemUnlocked(Data().Id);
}

void HandBookItem::OnItemBtnClick() {
  if (!IsMet()) return;
  if (IsDebuff()) {
    ViewDeck::Show<WindowBuffInfo>({.BuffId = Data().Id});
  } else {
    ViewDeck::Show<WindowItemInfo>({.ItemId = Data().Id, .IsHandbook = true});
  }
}

void HandBookBoss::Describe(Properties& properties) {
  properties.Field("bossBtn", _picture.Btn);
  properties.Field("bossImg", _picture.Img);
  properties.Field("bossImgBk", _picture.ImgBk);
  properties.Field("unknownImg", _picture.UnknownImg);
}

// Bosses leave isAllowed at its default of true, so an unmet one gets the unknown mark.
void HandBookBoss::Init() { _picture.Show(SpriteManager::Instance().GetBossSpriteById(Data().BossId), IsMet()); }

bool HandBookBoss::IsMet() const { return SaveManager::Instance().IsHandbookBossUnlocked(Data().BossId); }

void HandBookBoss::OnBossBtnClick() {
  if (IsMet()) ViewDeck::Show<WindowBossInfo>({.BossId = Data().BossId});
}

}  // namespace lanternfall
