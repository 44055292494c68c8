#pragma once

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class ItemCard;

struct WindowPurchaseData : UIData {
  int ItemId = 0;
  int Num = 0;
  Action OnPurchaseSuccess;
};

// One of the shop's goods in detail, with its price in the run's coins.
class WindowPurchase final : public UIComponent<WindowPurchaseData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr float BuyBtnScale = 2.6f;

  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnClickBuyBtn();
  void RefreshInfo();
  void HideWindow();

  Handle<Text> _costNum;
  Handle<Text> _itemName;
  Handle<Text> _itemDesc;
  Handle<Text> _num;
  Handle<Node> _buyBtn;
  Handle<ItemCard> _card;
};

}  // namespace lanternfall
