#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIEndlessModeData : UIData {};

class UIEndlessMode final : public UIComponent<UIEndlessModeData, PanelLayer> {};

}  // namespace lanternfall
