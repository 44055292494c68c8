/*
 * Keeps the live relic objects in step with the relic ids of the run record. A change to a relic
 * item leads to `SyncRelics`, which first drops what the player no longer holds and then activates
 * what has no object yet. Places in the list are reused, never closed up, so the remaining relics
 * keep their order.
 */
#include "effects/relics/relic_manager.h"

#include <utility>

#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_factory.h"
#include "effects/relics/relic_hooks.h"
#include "effects/relics/relic_records.h"
#include "engine/core/lists.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

namespace {

void RestoreFromRecord(RelicBase& relic) {
  const bool keepsRecord = relic.PersistObtainedApplication() || relic.HasPersistentState();
  if (!keepsRecord && !FindRelicRecord(relic.RelicId())) return;
  // A relic that keeps state gets a record here on its first activation, before there is anything
  // to restore.
  const RelicPersistentState record = FindOrAddRelicRecord(relic.RelicId());  // A copy: restoring may save.
  relic.RestorePersistentState(record);
}

void ApplyObtainEffect(RelicBase& relic) {
  auto* hook = dynamic_cast<IOnRelicObtained*>(&relic);
  if (!hook) return;
  const bool appliesOnce = relic.PersistObtainedApplication();
  if (appliesOnce && FindOrAddRelicRecord(relic.RelicId()).ObtainedApplied) return;
  hook->OnObtained();
  // The record is looked up afresh, because the hook may have changed the list of records.
  if (appliesOnce) FindOrAddRelicRecord(relic.RelicId()).ObtainedApplied = true;
}

}  // namespace

void RelicManager::Initialize() {
  SingletonManager::Initialize();
  Subscribe<PlayerItemChangedArgs>(this, &RelicManager::OnPlayerItemChanged);
}

void RelicManager::Shutdown() {
  Unsubscribe<PlayerItemChangedArgs>(this, &RelicManager::OnPlayerItemChanged);
  ClearRelics();
  SingletonManager::Shutdown();
}

OrderedMap<int, std::shared_ptr<RelicBase>> RelicManager::ActiveRelics() const {
  OrderedMap<int, std::shared_ptr<RelicBase>> relics;
  for (const auto& relic : _activeRelics) {
    if (relic) relics[relic->RelicId()] = relic;
  }
  return relics;
}

std::shared_ptr<RelicBase> RelicManager::TryGetRelic(int relicId) const {
  const auto* found = FindIf(_activeRelics, [=](const auto& relic) { return relic && relic->RelicId() == relicId; });
  return found ? *found : nullptr;
}

void RelicManager::OnPlayerItemChanged(const PlayerItemChangedArgs& args) {
  if (TBHelper::GetItemType(args.ItemId) == ItemType::Relic) SyncRelics(args.Amount > 0 ? args.ItemId : NoRelic);
}

void RelicManager::SyncRelics(int newlyObtainedRelicId) {
  DropLostRelics();
  // The list is copied, since an obtain effect may change the player's relics during the loop.
  for (const int relicId : std::vector(LevelManager::Instance().PlayerRelics())) {
    Log::Info("[RelicManager] 同步遗物 ID {}", relicId);
    if (!TryGetRelic(relicId)) Activate(relicId, relicId == newlyObtainedRelicId);
  }
}

void RelicManager::DropLostRelics() {
  SaveData& run = LevelManager::Instance().CurrentRunSaveData();
  for (size_t place = 0; place < _activeRelics.size(); ++place) {
    // This copy keeps the relic alive once its place is emptied; its id is still needed to erase
    // the record.
    const std::shared_ptr<RelicBase> relic = _activeRelics[place];
    if (!relic || Contains(run.PlayerRelics, relic->RelicId())) continue;
    relic->Clear();
    _activeRelics[place] = nullptr;
    _freePlaces.push_back(place);
    std::erase_if(run.RelicStates, [&](const auto& record) { return record.RelicId == relic->RelicId(); });
  }
}

void RelicManager::Activate(int relicId, bool isNewlyObtained) {
  // The mark is used up even if no object can be made.
  const bool comesUpgraded = _pendingSpoilUpgradedRelics.erase(relicId) > 0;
  const std::shared_ptr<RelicBase> relic = RelicFactory::Create(relicId);
  if (!relic) return;

  relic->Init();
  RestoreFromRecord(*relic);
  // Comes before the obtain effect, so that a sync started by that effect finds this relic and
  // does not build a second one.
  TakePlace(relic);
  ApplyObtainEffect(*relic);
  if (comesUpgraded && relic->TryApplyUpgrade()) Broadcast<RelicUpgradeArgs>(this, relicId);
  if (isNewlyObtained) TriggerRelicAdded(*relic);
}

// With places 0 and 2 freed in one pass, the next newcomer takes 2 and the one after it 0.
void RelicManager::TakePlace(std::shared_ptr<RelicBase> relic) {
  if (_freePlaces.empty()) {
    _activeRelics.push_back(std::move(relic));
    return;
  }
  _activeRelics[_freePlaces.back()] = std::move(relic);
  _freePlaces.pop_back();
}

void RelicManager::ClearRelics() {
  for (const auto& [relicId, relic] : ActiveRelics()) relic->Clear();
  _activeRelics.clear();
  _freePlaces.clear();
}

void RelicManager::UnlockAllRelicHandbook() {
  SaveManager& saves = SaveManager::Instance();
  for (const ItemWeight& relic : TBHelper::GetItemsByType(ItemType::Relic)) saves.UnlockHandbookItem(relic.ItemId);
  for (const int buffId : TBHelper::GetBuffIds()) saves.UnlockHandbookBuff(buffId);
}

}  // namespace lanternfall
