/*
 * Sends count changes through one setter that clamps and announces them, with saving and restoring
 * built on top.
 */
#include "effects/relics/counter_relic.h"

#include <algorithm>

namespace lanternfall {

void CounterRelic::SetCount(int count) {
  count = std::max(count, 0);
  // Compared after clamping, so setting -2 on a count of 0 sends no event.
  if (_count == count) return;
  _count = count;
  BroadcastCounterChanged();
  OnCountChanged();
}

void CounterRelic::SetAndSaveCount(int count) {
  SetCount(count);
  // Saves even if the count stayed the same.
  PersistState();
}

void SavedCounterRelic::RestorePersistentState(const RelicPersistentState& state) {
  RelicBase::RestorePersistentState(state);  // First, since the limit may depend on the upgrade.
  SetCount(std::min(state.IntValue, MaxCount()));
}

void SavedCounterRelic::SavePersistentState(RelicPersistentState& state) const {
  RelicBase::SavePersistentState(state);
  state.IntValue = Count();
}

}  // namespace lanternfall
