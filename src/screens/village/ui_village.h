#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIVillageData : UIData {};

// A hub between maps, with a way to the shop and to the bar. No route leads here.
class UIVillage final : public UIComponent<UIVillageData, PanelLayer> {
 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;

  void OnClickShopBtn();
  void OnClickBarBtn();
  void OnClickExitBtn();
};

}  // namespace lanternfall
