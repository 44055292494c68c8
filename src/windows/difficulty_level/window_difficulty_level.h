#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowDifficultyLevelData : UIData {};

class WindowDifficultyLevel final : public UIComponent<WindowDifficultyLevelData, WindowLayer> {};

}  // namespace lanternfall
