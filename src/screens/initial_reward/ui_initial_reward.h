#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIInitialRewardData : UIData {};

// The gift at the start of a run.
class UIInitialReward final : public UIComponent<UIInitialRewardData, PanelLayer> {};

}  // namespace lanternfall
