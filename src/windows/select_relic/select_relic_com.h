/*
 * Declares the relic card used in the relic choice. A click passes the card's relic id to
 * OnClicked and changes nothing on the card itself; the owner answers by calling SetSelected on
 * its cards.
 */
#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "screens/widgets/item_card.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct SelectRelicComData : UIData {
  int ItemId = -1;
  bool IsSelected = false;
  Callback<int> OnClicked;
};

// The card of one held relic in the relic choice.
class SelectRelicCom final : public UIWidgets<SelectRelicComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/WindowLayer/WindowSelectRelic/SelectRelicCom";

  int ItemId() const { return Data().ItemId; }
  void SetSelected(bool isSelected);

  void Describe(Properties& properties) override;

 private:
  static constexpr float SelectedHighlightScale = 1.1f;
  static constexpr float HighlightDuration = 0.5f;

  // The listener is added on creation and not in Init, so filling a card again does not add a
  // second one.
  void OnCreated() override { _itemBtn->OnClick.Add(this, &SelectRelicCom::OnItemBtnClick); }
  void Init() override;
  // The id is read at the moment of the click, so it is that of the relic the card holds now.
  void OnItemBtnClick() { Data().OnClicked(ItemId()); }

  Handle<Button> _itemBtn;
  Handle<ItemCard> _card;
  Handle<Node> _selectedImg;
  Handle<Node> _upgradeImg;
  Handle<Node> _canUpgradeImg;
};

}  // namespace lanternfall
