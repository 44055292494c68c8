#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIEventData : UIData {};

// An event by the wayside.
class UIEvent final : public UIComponent<UIEventData, PanelLayer> {};

}  // namespace lanternfall
