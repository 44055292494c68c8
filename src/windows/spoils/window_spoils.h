/*
 * Declares a window for one item, which is told what to show and what to claim through its data.
 */
#pragma once

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class ItemCard;

struct WindowSpoilsData : UIData {
  // What is shown follows from ItemId, what is claimed from EntryId; the two are not
  // interchangeable.
  int ItemId = 0;
  int EntryId = 0;
};

// One spoil in detail, to be taken or put back.
class WindowSpoils final : public UIComponent<WindowSpoilsData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnClickClaimBtn();
  void RefreshInfo();

  Handle<Text> _itemName;
  Handle<Text> _itemDesc;
  Handle<Node> _imgBk;
  Handle<ItemCard> _card;
};

}  // namespace lanternfall
