#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowPurchaseData : UIData {
  int ItemId = 0;
  int Num = 0;
  Action OnPurchaseSuccess;
};

// One good in detail.
class WindowPurchase final : public UIComponent<WindowPurchaseData, WindowLayer> {};

}  // namespace lanternfall
