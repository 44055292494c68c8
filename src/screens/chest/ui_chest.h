#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIChestData : UIData {};

// The chest.
class UIChest final : public UIComponent<UIChestData, PanelLayer> {};

}  // namespace lanternfall
