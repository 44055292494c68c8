#pragma once

#include <string_view>

#include "data/save/run_records.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "screens/widgets/item_card.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

// Where an item's card lies, which decides what it shows and what a tap opens.
enum class CurrState { Spoil, Chest, Shop, HandBook };

struct ItemComData : UIData {
  lanternfall::CurrState CurrState = lanternfall::CurrState::Spoil;
  int ItemId = 0;
  int Num = 0;
  int EntryId = 0;  // Of a spoil.
  bool IsUpgraded = false;
};

// The card of one item among the spoils, in a chest, on a shelf or in the handbook. It is 180 square.
class ItemCom final : public UIWidgets<ItemComData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/ItemCom";
  static constexpr float HideDuration = 0.2f;

  static ItemCom& Spawn(NodeRef list, CurrState state, const SpoilEntry& entry);
  // Also the cards that have been hidden.
  static void RecycleAllIn(NodeRef list);

  // Spins away and switches off. Recycling it is left to its screen.
  void HideAnim();
  void RefreshCostInfo();

  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  void Init() override;
  void OnItemBtnClick();
  bool IsKnown() const;
  int CoinsGivenWhenTaken() const;

  Handle<Text> _num;
  Handle<Node> _costCom;
  Handle<Text> _costNum;
  Handle<Button> _itemBtn;
  Handle<ItemCard> _card;
  Handle<Node> _unknownImg;
  Handle<Node> _upgradeImg;
};

}  // namespace lanternfall
