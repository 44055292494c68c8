#pragma once

#include "effects/relics/counter_relic.h"
#include "effects/relics/relic_hooks.h"

namespace lanternfall {

// A relic that acts a limited number of times. It starts full, also after a continue, and an
// upgrade adds as many charges as it adds to the maximum.
class ChargeRelic : public CounterRelic {
 public:
  void Init() override { SetCount(MaxCharges()); }
  void RestorePersistentState(const RelicPersistentState& state) override;
  bool TryApplyUpgrade() override;

 protected:
  virtual int MaxCharges() const = 0;
  // Does not save: a battle's charges also come back after a defeat, when the run's record is already wiped.
  virtual void SetCharges(int count) { SetCount(count); }

  bool HasCharge() const { return Count() > 0; }
  void Refill() { SetCharges(MaxCharges()); }
  // Spending one also pulses the relic's button.
  bool TrySpendCharge();
};

// Its charges survive a continue.
class SavedChargeRelic : public ChargeRelic {
 public:
  bool HasPersistentState() const final { return true; }
  void RestorePersistentState(const RelicPersistentState& state) final;
  void SavePersistentState(RelicPersistentState& state) const final;

 protected:
  void SetCharges(int count) final { SetAndSaveCount(count); }
};

// Its charges survive a continue and come back on every new map.
class PerMapChargeRelic : public SavedChargeRelic, public IOnCurrentMapPrepared {
 public:
  void OnCurrentMapPrepared() final { Refill(); }
};

}  // namespace lanternfall
