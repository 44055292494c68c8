#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowSufferInfoData : UIData {};

class WindowSufferInfo final : public UIComponent<WindowSufferInfoData, WindowLayer> {};

}  // namespace lanternfall
