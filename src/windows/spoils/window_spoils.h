#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowSpoilsData : UIData {
  int ItemId = 0;
  int EntryId = 0;
};

// One spoil in detail.
class WindowSpoils final : public UIComponent<WindowSpoilsData, WindowLayer> {};

}  // namespace lanternfall
