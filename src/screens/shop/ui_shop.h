#pragma once

#include <vector>

#include "data/save/run_records.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class AdButton;
struct Relic_11020CanRefreshChangedArgs;

struct UIShopData : UIData {};

// The stall: a shelf of relics and a shelf of consumables, which a relic or a video can restock. Relics that
// crowd their shelf spill onto the lower one.
class UIShop final : public UIComponent<UIShopData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnClickRefreshBtn();
  void OnClickExitBtn();
  void OnRelic11020CanRefreshChanged(const Relic_11020CanRefreshChangedArgs& args);
  void OnShopGoodsChanged();

  void InitShopAdState();
  void RefreshShopGoodsView();

  // As many relics as the top shelf shows without shrinking them below a thumb's size.
  static constexpr int RelicsPerShelf = 5;

  Handle<AdButton> _refreshAdBtn;
  Handle<AdButton> _freePurchaseAdBtn;
  Handle<Node> _refreshBtn;
  Handle<Node> _relicList;
  Handle<Node> _itemList;
  Handle<Node> _relicEmptyCom;
  Handle<Node> _itemEmptyCom;
};

}  // namespace lanternfall
