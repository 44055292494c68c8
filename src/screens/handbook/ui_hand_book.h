#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIHandBookData : UIData {};

class UIHandBook final : public UIComponent<UIHandBookData, PanelLayer> {};

}  // namespace lanternfall
