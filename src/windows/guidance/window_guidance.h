#pragma once

#include "run/tutorial/guidance_manager.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowGuidanceData : UIData {
  lanternfall::TutorialType TutorialType = lanternfall::TutorialType::FirstEnterGame;
};

class WindowGuidance final : public UIComponent<WindowGuidanceData, WindowLayer> {};

}  // namespace lanternfall
