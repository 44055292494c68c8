#pragma once

#include <string_view>

#include "ui_framework/widgets/ui_widgets.h"
#include "ui_framework/window_manager/ui_base.h"

// The village's signpost and its stops: pictures only. A run travels by `UINewSelectRoute`.
namespace lanternfall {

struct UISelectRouteData : UIData {};

class UISelectRoute final : public UIComponent<UISelectRouteData, PanelLayer> {};

struct RouteNodeData : UIData {};

class RouteNode final : public UIWidgets<RouteNodeData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/RouteNode";
};

}  // namespace lanternfall
