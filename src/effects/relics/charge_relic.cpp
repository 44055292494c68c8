#include "effects/relics/charge_relic.h"

namespace lanternfall {

void ChargeRelic::RestorePersistentState(const RelicPersistentState& state) {
  RelicBase::RestorePersistentState(state);
  SetCount(MaxCharges());
}

bool ChargeRelic::TryApplyUpgrade() {
  const int oldMax = MaxCharges();
  if (!RelicBase::TryApplyUpgrade()) return false;
  SetCharges(Count() + MaxCharges() - oldMax);
  return true;
}

bool ChargeRelic::TrySpendCharge() {
  if (!HasCharge()) return false;
  SetCharges(Count() - 1);
  BroadcastTriggered();
  return true;
}

// `BoolValue` tells a saved 0 from the empty record of a relic that was just obtained.
void SavedChargeRelic::RestorePersistentState(const RelicPersistentState& state) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): on purpose, as the saved count takes the place of the refill.
  RelicBase::RestorePersistentState(state);
  if (state.BoolValue) {
    SetCount(state.IntValue);
  } else {
    PersistState();
  }
}

void SavedChargeRelic::SavePersistentState(RelicPersistentState& state) const {
  RelicBase::SavePersistentState(state);
  state.IntValue = Count();
  state.BoolValue = true;
}

}  // namespace lanternfall
