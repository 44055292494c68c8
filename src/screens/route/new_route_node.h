#pragma once

#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct NewRouteNodeData : UIData {
  int NodeId = 0;
};

class NewRouteNode final : public UIWidgets<NewRouteNodeData> {
 public:
  int NodeId() const { return Data().NodeId; }
};

}  // namespace lanternfall
