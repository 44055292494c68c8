#pragma once

#include "effects/relics/relic_hooks.h"
#include "effects/relics/use_count_relic.h"

namespace lanternfall {

// After a few item uses, the next one does not spend the item.
class Relic_11025 final : public UseCountRelic, public IModifyItemConsumption {
 public:
  int RelicId() const override { return 11025; }

  bool ShouldConsumeItem(ItemBase& /*item*/) override {
    if (!CountUse()) return true;
    Discharge();
    return false;
  }

 private:
  static constexpr int BaseRequiredUseCount = 3;
  static constexpr int UpgradedRequiredUseCount = 2;

  int RequiredUseCount() const override { return IsUpgraded() ? UpgradedRequiredUseCount : BaseRequiredUseCount; }
  const char* ReadyMark() const override { return "免"; }
};

}  // namespace lanternfall
