#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIBarData : UIData {};

// The tavern.
class UIBar final : public UIComponent<UIBarData, PanelLayer> {};

}  // namespace lanternfall
