#pragma once

#include "data/node_type.h"
#include "data/save/run_records.h"
#include "data/tables/endless_rows.h"

namespace lanternfall {

class EndlessTrialManager;

// What the trials hear of a victory.
struct WonBattle {
  lanternfall::NodeType NodeType = NodeType::NormalBattle;
  bool IsHarmless = false;
  bool HasManualFlagPlaced = false;
  bool HasItemConsumed = false;
  int DefeatedCurseCount = 0;
};

// The goal in one slot of an endless run. Its progress lives in the run's record.
class EndlessTrialBase {
 public:
  virtual ~EndlessTrialBase() = default;

  void Init(EndlessTrialManager& owner, int slotIndex);
  // From here on the trial makes no progress, and its slot may hold another.
  void Clear() { _owner = nullptr; }

  int SlotIndex() const { return _slotIndex; }
  // Looked up on each call, since a reload replaces the record.
  EndlessTrialSlotState& State() const;
  const TB_EndlessTrial& Config() const { return *_config; }

  virtual void OnBattleWon(const WonBattle& /*battle*/) {}
  virtual void OnBattleLost() {}
  // Negative for coins spent.
  virtual void OnCoinChanged(int /*amount*/) {}
  virtual void OnDamageTaken(int /*amount*/) {}
  virtual void OnItemConsumed(int /*itemId*/, int /*count*/) {}
  virtual void OnBarRest(bool /*isLightRestore*/) {}

 protected:
  // Ignores an amount that is not positive. Reaching the target replaces this trial, and the surplus is lost.
  void AddProgress(int amount);
  void ResetProgress();

 private:
  EndlessTrialManager* _owner = nullptr;
  int _slotIndex = 0;
  const TB_EndlessTrial* _config = nullptr;
};

}  // namespace lanternfall
