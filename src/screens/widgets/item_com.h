#pragma once

#include <string_view>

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
};

}  // namespace lanternfall
