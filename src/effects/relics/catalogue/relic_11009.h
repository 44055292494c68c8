/*
 * Counts item uses and, when CountUse reports that the relic is ready, discharges it and runs the
 * item's effect once more.
 */
#pragma once

#include "effects/items/item_manager.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/use_count_relic.h"
#include "engine/core/scope_exit.h"

namespace lanternfall {

// After a few item uses, the next one takes effect twice.
class Relic_11009 final : public UseCountRelic, public IOnItemUsed {
 public:
  int RelicId() const override { return 11009; }

  void OnItemUsed(ItemBase& item) override {
    // The flag is tested first, so a bonus run that leads back here neither counts as a use nor
    // starts another bonus.
    if (_isBonusExecution || !CountUse()) return;
    Discharge();
    _isBonusExecution = true;
    // Clears the flag however the scope is left; if it stayed set, later uses would be ignored.
    const ScopeExit endBonus([this] { _isBonusExecution = false; });
    ItemManager::Instance().ExecuteItemEffect(item);
  }

 private:
  static constexpr int BaseRequiredUseCount = 3;
  static constexpr int UpgradedRequiredUseCount = 2;

  int RequiredUseCount() const override { return IsUpgraded() ? UpgradedRequiredUseCount : BaseRequiredUseCount; }
  const char* ReadyMark() const override { return "双"; }

  bool _isBonusExecution = false;
};

}  // namespace lanternfall
