#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIRelicUpgradeData : UIData {};

// The forge.
class UIRelicUpgrade final : public UIComponent<UIRelicUpgradeData, PanelLayer> {};

}  // namespace lanternfall
