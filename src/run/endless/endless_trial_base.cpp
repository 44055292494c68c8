/*
 * Keeps a trial's progress between 0 and its target in the save data's slot record, and reports
 * changes to the owning manager, which it asks to complete the trial at the target.
 */
#include "run/endless/endless_trial_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "run/endless/endless_trial_manager.h"

namespace lanternfall {

void EndlessTrialBase::Init(EndlessTrialManager& owner, int slotIndex) {
  _owner = &owner;
  _slotIndex = slotIndex;
  // State() finds the record by slot index, so the index must be set first.
  _config = &TBHelper::GetEndlessTrial(State().TrialId);
  State().Progress = std::clamp(State().Progress, 0, _config->MaxProgress);
}

EndlessTrialSlotState& EndlessTrialBase::State() const {
  for (EndlessTrialSlotState& slot : SaveManager::Instance().EndlessSaveData()->TrialSlots) {
    if (slot.SlotIndex == _slotIndex) return slot;
  }
  throw std::out_of_range("The run has no such trial slot");
}

void EndlessTrialBase::AddProgress(int amount) {
  if (!_owner || amount <= 0) return;
  // At 8 of 10, an amount of 5 gains 2.
  const int gain = std::min(amount, _config->MaxProgress - State().Progress);
  State().Progress += gain;
  _owner->OnTrialProgressChanged(*this, gain);
  // A listener to the report above may have cleared this trial, so the owner is checked again.
  if (_owner && State().Progress >= _config->MaxProgress) _owner->CompleteTrial(*this);
}

void EndlessTrialBase::ResetProgress() {
  if (!_owner || State().Progress == 0) return;
  const int lost = std::exchange(State().Progress, 0);
  _owner->OnTrialProgressChanged(*this, -lost);
}

}  // namespace lanternfall
