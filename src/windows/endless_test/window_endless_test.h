#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowEndlessTestData : UIData {};

class WindowEndlessTest final : public UIComponent<WindowEndlessTestData, WindowLayer> {};

}  // namespace lanternfall
