/*
 * Draws a relic card from its data and shows whether it is selected. Init passes the starting
 * state to SetSelected, which the owner calls again when the choice moves.
 */
#include "windows/select_relic/select_relic_com.h"

#include "engine/templates/properties.h"
#include "screens/common/motions.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {

void SelectRelicCom::Describe(Properties& properties) {
  properties.Field("itemBtn", _itemBtn);
  properties.Field("card", _card);
  properties.Field("selectedImg", _selectedImg);
  properties.Field("upgradeImg", _upgradeImg);
  properties.Field("canUpgradeImg", _canUpgradeImg);
}

void SelectRelicCom::Init() {
  _card->Show(ItemId());
  _card->Wobble();
  _upgradeImg->SetActive(IsRelicUpgraded(ItemId()));
  _canUpgradeImg->SetActive(HasUpgradeLeft(ItemId()));
  SetSelected(Data().IsSelected);
}

void SelectRelicCom::SetSelected(bool isSelected) {
  Data().IsSelected = isSelected;
  // A pulse stopped midway leaves an odd scale, so it is killed and the scale set back to 1 before
  // another may start.
  KillTweens(_selectedImg);
  _selectedImg->SetActive(isSelected);
  _selectedImg->SetScale(1);
  if (isSelected) Pulse(_selectedImg, SelectedHighlightScale, HighlightDuration);
}

}  // namespace lanternfall
