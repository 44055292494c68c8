/*
 * Holds a relic's upgrade state, moves it to and from the saved record, and sends the events that
 * report seals, counters and triggers.
 */
#include "effects/relics/relic_base.h"

#include "board/effect_widgets/relic_normal_effect.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_records.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"

namespace lanternfall {

void RelicBase::RestorePersistentState(const RelicPersistentState& state) {
  // A relic that the table gives no upgrade ignores the saved flag.
  if (SupportsUpgrade()) _isUpgraded = state.IsUpgraded;
}

void RelicBase::SavePersistentState(RelicPersistentState& state) const {
  if (SupportsUpgrade()) state.IsUpgraded = _isUpgraded;
}

void RelicBase::PersistState() {
  // Does nothing for a relic without persistent state. Otherwise the virtual call lets a subclass
  // write its own fields into the same record.
  if (HasPersistentState()) SavePersistentState(FindOrAddRelicRecord(RelicId()));
}

bool RelicBase::SupportsUpgrade() const { return TBHelper::IsItemUpgrade(RelicId()); }

bool RelicBase::TryApplyUpgrade() {
  if (!CanApplyUpgrade()) return false;
  _isUpgraded = true;
  // The flag must be set by now, since saving reads it.
  PersistState();
  return true;
}

void RelicBase::SetUpgradeSealed(bool isSealed) {
  if (_isUpgradeSealed == isSealed) return;
  _isUpgradeSealed = isSealed;
  // Runs once the new seal state is stored and before the event goes out, so an override already
  // works with the new state.
  OnUpgradeSealChanged(isSealed);
  Broadcast<RelicUpgradeSealChangedArgs>(this, RelicId(), isSealed, RawIsUpgraded(), IsUpgraded());
}

void RelicBase::OnUpgradeSealChanged(bool /*isSealed*/) {
  if (HasCounterDisplay()) BroadcastCounterChanged();
}

void RelicBase::BroadcastCounterChanged() const {
  Broadcast<RelicCounterChangedArgs>(this, RelicId(), HasCounterDisplay(), CounterDisplayText());
}

void RelicBase::BroadcastTriggered() const { Broadcast<RelicTriggeredArgs>(this, RelicId()); }

void RelicBase::ShowPop(Vector2 position) const { RelicNormalEffect::Show(position, RelicId()); }

}  // namespace lanternfall
