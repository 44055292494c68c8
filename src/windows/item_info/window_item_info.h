#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowItemInfoData : UIData {
  int ItemId = 0;
  bool HasUpgradeStateOverride = false;
  bool IsUpgraded = false;
  bool IsHandbook = false;
  bool IsSealed = false;
};

// The details of an item or a relic.
class WindowItemInfo final : public UIComponent<WindowItemInfoData, WindowLayer> {};

}  // namespace lanternfall
