/*
 * Lists the held relics, previews one and hands the confirmed choice to the opener.
 * _currentSelectedRelicId drives the display: OnShow and OnRelicClicked set it, and
 * RefreshSelectedState carries it to the cards and the preview. Closing without confirming reports
 * nothing.
 */
#include "windows/select_relic/window_select_relic.h"

#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"
#include "screens/widgets/item_texts.h"
#include "windows/select_relic/select_relic_com.h"

namespace lanternfall {

void WindowSelectRelic::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("relicList", _relicList);
  properties.Field("itemDesc", _itemDesc);
  properties.Field("relicName", _relicName);
  properties.Field("canUpgradeTip", _canUpgradeTip);
  properties.Field("selectBtn", _selectBtn);
  properties.Field("card", _card);
}

void WindowSelectRelic::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@SelectBtn", &WindowSelectRelic::OnClickSelectBtn);
  buttons.Add("@CloseBtn", &WindowSelectRelic::CloseWindowAnim);
}

void WindowSelectRelic::OnShow() {
  const std::vector<int>& relics = LevelManager::Instance().PlayerRelics();
  _currentSelectedRelicId = Data().SelectedRelicId;
  // If the opener names no relic, the first held one is selected. With none held the id stays
  // invalid and the preview is empty.
  if (_currentSelectedRelicId == InvalidRelicId && !relics.empty()) _currentSelectedRelicId = relics.front();
  // The cards must exist before the selection can be marked on them.
  RefreshRelicList();
  RefreshSelectedState();
  OpenWindowAnim();
}

void WindowSelectRelic::OnHide() { RecycleAll(_relicItems); }

void WindowSelectRelic::RefreshRelicList() {
  // Cards from an earlier fill go back first, or the list would show them beside the new ones.
  RecycleAll(_relicItems);
  for (const int relicId : LevelManager::Instance().PlayerRelics()) {
    _relicItems.emplace_back(PoolManager::Instance().GetUIObj<SelectRelicCom>(
        SelectRelicCom::Path, _relicList,
        {.ItemId = relicId, .OnClicked = {this, &WindowSelectRelic::OnRelicClicked}}));
  }
}

void WindowSelectRelic::RefreshSelectedState() {
  // Every card is told, so the previous choice loses its highlight. With cards 3, 7 and 9 and a
  // click on 7, they receive false, true and false.
  for (const auto& item : _relicItems) item->SetSelected(item->ItemId() == _currentSelectedRelicId);
  RefreshPreview();
}

void WindowSelectRelic::RefreshPreview() {
  const int relicId = _currentSelectedRelicId;
  const bool hasSelection = relicId != InvalidRelicId;
  _card->SetActive(hasSelection);
  // Disabling the button keeps an invalid id from being confirmed.
  _selectBtn->SetInteractable(hasSelection);
  if (!hasSelection) {
    _relicName->SetText("");
    _itemDesc->SetText("");
    _canUpgradeTip->SetText("请选择遗物");
    return;
  }
  _card->Show(relicId);
  _relicName->SetText(TBHelper::GetItemName(relicId));
  _itemDesc->SetText(ItemDescription(relicId, IsRelicUpgraded(relicId)));
  _canUpgradeTip->SetText(HasUpgradeLeft(relicId) ? "可强化" : "");
}

void WindowSelectRelic::OnRelicClicked(int relicId) {
  _currentSelectedRelicId = relicId;
  RefreshSelectedState();
}

void WindowSelectRelic::OnClickSelectBtn() {
  Data().OnSelectConfirmed(_currentSelectedRelicId);
  CloseWindowAnim();
}

}  // namespace lanternfall
