/*
 * Stores the payload before `Init` runs, so that `Init` can read it, and drops it on clearing.
 */
#include "ui_framework/widgets/widgets_base.h"

namespace lanternfall {

void WidgetsBase::InitWith(const Payload& data) {
  _isRecycled = false;
  StorePayload(data);
  Init();
}

void WidgetsBase::Clear() {
  GetNode().EndOwnedWorkBelow();
  StorePayload({});
  _isRecycled = true;
}

void WidgetsBase::OnDisabled() {
  // A widget that was cleared before being switched off is not cleared again.
  if (!_isRecycled) Clear();
}

}  // namespace lanternfall
