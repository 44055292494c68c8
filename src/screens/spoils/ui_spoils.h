#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UISpoilsData : UIData {};

// The spoils of a won battle.
class UISpoils final : public UIComponent<UISpoilsData, PanelLayer> {};

}  // namespace lanternfall
