#pragma once

#include <string>

#include "effects/relics/counter_relic.h"

namespace lanternfall {

// A relic that item uses make ready. It shows the uses still needed, and then its mark.
class UseCountRelic : public SavedCounterRelic {
 public:
  std::string CounterDisplayText() const final {
    return IsReady() ? ReadyMark() : std::to_string(RequiredUseCount() - Count());
  }

  bool TryApplyUpgrade() final {
    if (!RelicBase::TryApplyUpgrade()) return false;
    BroadcastCounterChanged();
    return true;
  }

 protected:
  virtual int RequiredUseCount() const = 0;
  virtual const char* ReadyMark() const = 0;

  // True if the relic was ready before this use, which then is not counted.
  bool CountUse() {
    if (IsReady()) return true;
    SetAndSaveCount(Count() + 1);
    return false;
  }

  void Discharge() {
    SetAndSaveCount(0);
    BroadcastTriggered();
  }

 private:
  // An upgrade can lower the requirement below the uses already counted.
  bool IsReady() const { return Count() >= RequiredUseCount(); }
  int MaxCount() const final { return RequiredUseCount(); }
};

}  // namespace lanternfall
