#pragma once

#include <string>

#include "data/save/run_records.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace lanternfall {

// A passive effect held for the rest of a run. A relic takes part in a rule by implementing one of
// the interfaces of relic_hooks.h, and keeps across a continue only what it writes into its record.
class RelicBase : public Object {
 public:
  virtual int RelicId() const = 0;

  // Neither may save: `Init` comes before the record is read, and by `Clear` the run may be another.
  virtual void Init() {}
  virtual void Clear() {}

  // Whether `OnObtained` runs once per acquisition, and not again on every continue.
  virtual bool PersistObtainedApplication() const { return false; }
  virtual bool HasPersistentState() const { return SupportsUpgrade(); }
  virtual void RestorePersistentState(const RelicPersistentState& state);
  virtual void SavePersistentState(RelicPersistentState& state) const;
  // Writes into the run record in memory; the file follows at the run's next save point.
  void PersistState();

  bool SupportsUpgrade() const;
  // What a seal leaves of the upgrade. Values are picked by this at the moment of use.
  bool IsUpgraded() const { return _isUpgraded && !_isUpgradeSealed; }
  bool RawIsUpgraded() const { return _isUpgraded; }
  bool CanApplyUpgrade() const { return SupportsUpgrade() && !_isUpgraded; }
  virtual bool TryApplyUpgrade();

  // A seal lasts one battle and is never saved.
  bool IsUpgradeSealed() const { return _isUpgradeSealed; }
  void SetUpgradeSealed(bool isSealed);

  virtual bool HasCounterDisplay() const { return false; }
  virtual std::string CounterDisplayText() const { return {}; }

 protected:
  virtual void OnUpgradeSealChanged(bool isSealed);

  void BroadcastCounterChanged() const;
  void BroadcastTriggered() const;
  // The relic's picture, swelling and fading over a place on the board.
  void ShowPop(Vector2 position) const;

 private:
  bool _isUpgraded = false;
  bool _isUpgradeSealed = false;
};

}  // namespace lanternfall
