#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UINewSelectRouteData : UIData {};

// The route map.
class UINewSelectRoute final : public UIComponent<UINewSelectRouteData, PanelLayer> {};

}  // namespace lanternfall
