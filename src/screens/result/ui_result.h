#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIResultData : UIData {};

class UIResult final : public UIComponent<UIResultData, PanelLayer> {};

}  // namespace lanternfall
