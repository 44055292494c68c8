#pragma once

#include "engine/text/text.h"
#include "screens/widgets/item_card.h"

namespace lanternfall {

// One form of a relic at the forge, before or after the upgrade, or an empty place for it.
class RelicPreview final : public Component {
 public:
  void Show(int relicId, bool isUpgraded) const;
  void ShowEmpty() const;

  void Describe(Properties& properties) override;

 private:
  Handle<ItemCard> _card;
  Handle<Text> _relicName;
  Handle<Text> _relicDesc;
  Handle<Node> _upgradeImg;
  Handle<Node> _emptyImg;
};

}  // namespace lanternfall
