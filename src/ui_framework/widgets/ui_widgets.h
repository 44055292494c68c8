#pragma once

#include "ui_framework/widgets/widgets_base.h"
#include "ui_framework/window_manager/ui_data.h"

namespace lanternfall {

// A pooled widget of the canvas whose payload is a T. Any other payload reaches it as none.
template <class T>
class UIWidgets : public WidgetsBase, public PayloadHolder<T> {
 private:
  void StorePayload(const Payload& data) final { this->StoreData(data.As<T>()); }
};

}  // namespace lanternfall
