/*
 * Fills one relic slot in either of two states: Show writes the relic's card, texts and upgrade
 * mark, and ShowEmpty clears them and turns on the empty picture.
 */
#include "screens/relic_upgrade/relic_preview.h"

#include "engine/templates/properties.h"
#include "screens/widgets/item_texts.h"

namespace lanternfall {

void RelicPreview::Describe(Properties& properties) {
  properties.Field("card", _card);
  properties.Field("relicName", _relicName);
  properties.Field("relicDesc", _relicDesc);
  properties.Field("upgradeImg", _upgradeImg);
  properties.Field("emptyImg", _emptyImg);
}

void RelicPreview::Show(int relicId, bool isUpgraded) const {
  _card->Show(relicId);
  _relicName->SetText(TBHelper::GetItemName(relicId));
  _relicDesc->SetText(ItemDescription(relicId, isUpgraded));
  _upgradeImg->SetActive(isUpgraded);
  _emptyImg->SetActive(false);
}

// Sets the same five parts as Show, so either can follow the other with nothing left over.
void RelicPreview::ShowEmpty() const {
  _card->ShowEmpty();
  _relicName->SetText("");
  _relicDesc->SetText("");
  _upgradeImg->SetActive(false);
  _emptyImg->SetActive(true);
}

}  // namespace lanternfall
