/*
 * Fills one details panel for two kinds of entry, consumables and relics, branching on the item's
 * id. OnShow writes the contents before the opening animation, and RefreshInfo sets every optional
 * mark on or off so that nothing remains from an earlier showing. In the handbook, the upgrade
 * button then switches the description and marks between a relic's two forms.
 */
#include "windows/item_info/window_item_info.h"

#include "board/debuffs/buff_manager.h"
#include "data/save/save_manager.h"
#include "engine/templates/properties.h"
#include "run/rewards/reward_pool.h"
#include "screens/widgets/item_card.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {

void WindowItemInfo::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("tips", _tips);
  properties.Field("itemName", _itemName);
  properties.Field("itemDesc", _itemDesc);
  properties.Field("viewUpgradeBtn", _viewUpgradeBtn);
  properties.Field("imgBk", _imgBk);
  properties.Field("tickImg", _tickImg);
  properties.Field("card", _card);
  properties.Field("upgradeImg", _upgradeImg);
  properties.Field("downgradeImg", _downgradeImg);
}

void WindowItemInfo::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ViewUpgradeBtn", &WindowItemInfo::OnClickViewUpgradeBtn);
}

Task<> WindowItemInfo::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowItemInfo::CloseWindowAnim});
  return {};
}

void WindowItemInfo::OnShow() {
  RefreshInfo();
  OpenWindowAnim();
  _card->WobbleAgainst(_imgBk);
}

void WindowItemInfo::RefreshInfo() {
  const int itemId = Data().ItemId;
  const bool isRelic = IsRelicItem(itemId);
  RefreshTips();
  _card->Show(itemId);
  _itemName->SetText(TBHelper::GetItemName(itemId));
  // Each showing starts from the base form, with the tick cleared to match.
  _isReviewMode = false;
  _tickImg->SetActive(false);
  _viewUpgradeBtn->SetActive(isRelic && Data().IsHandbook && TBHelper::IsItemUpgrade(itemId));
  _downgradeImg->SetActive(!isRelic && Data().IsSealed);
  // Off by default here; RefreshRelicInfo may turn it on again, so it has to run after this.
  _upgradeImg->SetActive(false);
  if (isRelic) {
    RefreshRelicInfo();
  } else {
    _itemDesc->SetText(ItemDescription(itemId, Data().IsSealed));
  }
}

void WindowItemInfo::RefreshRelicInfo() {
  const int relicId = Data().ItemId;
  // A caller may dictate the upgrade state, even as not upgraded; without the override the state
  // comes from the relic held in the run.
  const bool isUpgraded = Data().HasUpgradeStateOverride ? Data().IsUpgraded : IsRelicUpgraded(relicId);
  const bool showsUpgrade = isUpgraded && !Data().IsHandbook;
  _upgradeImg->SetActive(showsUpgrade && !Data().IsSealed);
  // While the weakening applies, the default relic's usual description would promise too much, so
  // a fixed text replaces it.
  if (relicId == LevelManager::DefaultRelicId && BuffManager::Instance().ShouldWeakenFirstClickSafety()) {
    _itemDesc->SetText("每局第<color=green>1</color>次揭开的格子<color=red>只</color>会是<color=green>数字格</color>");
  } else {
    _itemDesc->SetText(ItemDescription(relicId, showsUpgrade));
  }
}

void WindowItemInfo::RefreshTips() {
  // The reminder about long pressing makes sense just for players whose long press places flags;
  // the others get a different line.
  const bool flagsByLongPress = SaveManager::Instance().GetGridClickInputMode() == GridClickInputMode::LongPressFlag;
  _tips->SetActive(Data().ItemId == LevelManager::DefaultRelicId);
  _tips->SetText(flagsByLongPress ? "“萤辉”：别忘了<color=yellow>长按格子</color>是标记雷！！" : "“萤辉”：。。。");
}

void WindowItemInfo::OnClickViewUpgradeBtn() {
  _isReviewMode = !_isReviewMode;
  _tickImg->SetActive(_isReviewMode);
  _upgradeImg->SetActive(_isReviewMode);
  _itemDesc->SetText(ItemDescription(Data().ItemId, _isReviewMode));
}

}  // namespace lanternfall
