#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIShopData : UIData {};

// The stall.
class UIShop final : public UIComponent<UIShopData, PanelLayer> {};

}  // namespace lanternfall
