/*
 * Builds one trial object per slot from the save data, passes game events to them, and pays out
 * and replaces a trial that is completed. Battles, damage, items and rests arrive through the
 * Notify methods, coins through the subscription made in Initialize. Deliver hands an event to the
 * trials, and their handlers may call back into OnTrialProgressChanged and CompleteTrial while it
 * is still looping. Progress sits in the slot records rather than in the objects, so
 * RefreshRuntimeFromSaveData can rebuild them at any time from the current record.
 */
#include "run/endless/endless_trial_manager.h"

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/endless/endless_trial_factory.h"
#include "run/level_manager.h"
#include "services/account/tap_tap_manager.h"

namespace lanternfall {
namespace {

AnalyticsProperties CompletedTrialProperties(const EndlessTrialSlotState& slot, int completeMapId) {
  // A slot with no start map counts as started where it was completed. A start of 3 and completion
  // on 7 give 4 maps used; with no start, both are 7 and the count is 0.
  const int startMapId = slot.StartEndlessMapId > 0 ? slot.StartEndlessMapId : completeMapId;
  return {{"#trial_id_v2", slot.TrialId},
          {"#start_endless_map_id_v2", startMapId},
          {"#complete_endless_map_id_v2", completeMapId},
          {"#used_map_count_v2", std::max(completeMapId - startMapId, 0)}};
}

}  // namespace

void EndlessTrialManager::Initialize() {
  SingletonManager::Initialize();
  Subscribe<PlayerItemChangedArgs>(this, &EndlessTrialManager::OnPlayerItemChanged);
}

void EndlessTrialManager::Shutdown() {
  SafeUnsubscribe<PlayerItemChangedArgs>(this, &EndlessTrialManager::OnPlayerItemChanged);
  ResetRuntimeState();
  SingletonManager::Shutdown();
}

bool EndlessTrialManager::IsActive() { return LevelManager::Instance().IsEndlessMode(); }

void EndlessTrialManager::ResetRuntimeState() {
  // Someone else may still share a trial, such as the copy in Deliver. Without an owner it ignores
  // further progress.
  for (const auto& trial : _activeTrials) trial->Clear();
  _activeTrials.clear();
}

void EndlessTrialManager::RefreshRuntimeFromSaveData() {
  ResetRuntimeState();
  // The old trials are dropped before this check, so leaving endless mode empties the list. Past
  // it, the endless record is not null.
  if (!IsActive()) return;
  for (const EndlessTrialSlotState& slot : LevelManager::Instance().CurrentEndlessSaveData()->TrialSlots) {
    _activeTrials.push_back(CreateTrial(slot));
  }
}

std::shared_ptr<EndlessTrialBase> EndlessTrialManager::CreateTrial(const EndlessTrialSlotState& slot) {
  auto trial = EndlessTrialFactory::Create(TBHelper::GetEndlessTrialType(slot.TrialId));
  trial->Init(*this, slot.SlotIndex);
  return trial;
}

// Events

// Over a copy: the successor of a completed trial does not hear the event that completed it.
template <class Handler, class... Args>
void EndlessTrialManager::Deliver(Handler handler, const Args&... args) {
  if (!IsActive()) return;
  // The copy also keeps a trial alive while its handler runs, even if CompleteTrial replaces it in
  // the list.
  for (const auto& trial : std::vector(_activeTrials)) (*trial.*handler)(args...);
}

void EndlessTrialManager::NotifyBattleWon(const WonBattle& battle) { Deliver(&EndlessTrialBase::OnBattleWon, battle); }

void EndlessTrialManager::NotifyBattleLost() { Deliver(&EndlessTrialBase::OnBattleLost); }

void EndlessTrialManager::NotifyDamageTaken(int amount) {
  if (amount > 0) Deliver(&EndlessTrialBase::OnDamageTaken, amount);
}

void EndlessTrialManager::NotifyItemConsumed(int itemId, int count) {
  if (count > 0) Deliver(&EndlessTrialBase::OnItemConsumed, itemId, count);
}

void EndlessTrialManager::NotifyBarRest(bool isLightRestore) { Deliver(&EndlessTrialBase::OnBarRest, isLightRestore); }

void EndlessTrialManager::OnPlayerItemChanged(const PlayerItemChangedArgs& change) {
  if (change.ItemId != TBHelper::GetCoinItemId() || change.Amount == 0) return;
  // The sign is kept: -30 counts as 30 toward spending and as nothing toward gaining.
  Deliver(&EndlessTrialBase::OnCoinChanged, change.Amount);
}

// Progress and completion

void EndlessTrialManager::OnTrialProgressChanged(const EndlessTrialBase& trial, int changedAmount) {
  const EndlessTrialSlotState& slot = trial.State();
  Broadcast<EndlessTrialChangedArgs>(this, slot.SlotIndex, slot.TrialId, slot.Progress, false, changedAmount);
}

void EndlessTrialManager::CompleteTrial(const EndlessTrialBase& trial) {
  // Matched by address, so a trial that was already replaced is not found and cannot pay twice.
  const auto found = std::ranges::find(_activeTrials, &trial, &std::shared_ptr<EndlessTrialBase>::get);
  if (!IsActive() || found == _activeTrials.end()) return;
  // An index instead of the iterator, since listeners run before the slot is filled again and
  // could change the list.
  const auto position = found - _activeTrials.begin();
  const std::shared_ptr<EndlessTrialBase> completed = *found;
  // A copy, because the record is overwritten below while the analytics event still needs the old
  // trial.
  const EndlessTrialSlotState oldSlot = completed->State();

  LevelManager& level = LevelManager::Instance();
  const int reward = completed->Config().RewardCount;
  level.SetPurificationMarkCount(level.PurificationMarkCount() + reward);
  Broadcast<PurificationMarkChangedArgs>(this, level.PurificationMarkCount(), reward);

  const EndlessTrialSlotState newSlot = level.CreateEndlessTrialSlot(oldSlot.SlotIndex, oldSlot.RefreshCount + 1);
  // Init reads the trial id back from the record, so the new slot must be stored before
  // CreateTrial. Otherwise the successor would get the old trial's config.
  completed->State() = newSlot;
  completed->Clear();
  _activeTrials.at(position) = CreateTrial(newSlot);
  Broadcast<EndlessTrialChangedArgs>(this, newSlot.SlotIndex, newSlot.TrialId, newSlot.Progress, true);
  TapTapManager::Instance().LogEvent("CompleteEndlessTrial", CompletedTrialProperties(oldSlot, level.EndlessMapId()));
}

bool EndlessTrialManager::TryCompleteTrialForAd(int slotIndex) {
  const auto* trial = FindIf(_activeTrials, [&](const auto& each) { return each->SlotIndex() == slotIndex; });
  if (!IsActive() || !trial) return false;
  // Progress is not checked, so the trial pays its full reward however far it had come.
  CompleteTrial(**trial);
  return true;
}

// The "new" badge

bool EndlessTrialManager::HasNewTrials() const {
  return IsActive() && std::ranges::any_of(_activeTrials, [](const auto& trial) { return trial->State().IsNew; });
}

void EndlessTrialManager::MarkAllTrialsViewed() {
  if (!HasNewTrials()) return;
  // The check above guarantees a match. It is taken before the flags are cleared, since afterwards
  // none would be found.
  const auto firstNew = *FindIf(_activeTrials, [](const auto& trial) { return trial->State().IsNew; });
  for (const auto& trial : _activeTrials) trial->State().IsNew = false;
  // One report with an amount of 0 stands for all of them. It goes out last, so a listener that
  // asks HasNewTrials gets false.
  OnTrialProgressChanged(*firstNew, 0);
}

}  // namespace lanternfall
