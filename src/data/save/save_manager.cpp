/*
 * Keeps the current save records in memory and moves them to and from the store. Initialize loads
 * them in a fixed order; after that, changes to the shared records reach the disk when a Save
 * method is called. Clearing the normal run, the endless run or an ad record deletes its file and
 * puts a default record in its place, so the pointers stay usable. Handbook unlocks and the
 * settings setters save by themselves, and only when something changed.
 */
#include "data/save/save_manager.h"

#include <utility>

#include "data/tables/tb_helper.h"
#include "engine/core/log.h"
#include "framework/events/event_extensions.h"
#include "framework/events/payloads/setting_events.h"

namespace lanternfall {

void SaveManager::Initialize() {
  SingletonManager::Initialize();
  // The migration and the ad records can each discard a run, so the runs are loaded before them.
  ReloadSaveData();
  ReloadGameSaveData();
  ReloadEndlessSaveData();
  ReloadNormalAdRunSaveData();
  ReloadEndlessAdRunSaveData();
  ReloadHandbookData();
  *_gameSettingData = LoadGameSettingData();
}

// Runs

void SaveManager::ReloadSaveData(const std::string& name) { _saveData = Share(Load<lanternfall::SaveData>(name)); }

void SaveManager::ReloadEndlessSaveData(const std::string& name) {
  _endlessSaveData = Share(Load<lanternfall::EndlessSaveData>(name));
}

bool SaveManager::SaveEndlessSaveData(const std::string& name) { return Save(*_endlessSaveData, name); }

void SaveManager::ClearRunSaveData(const std::string& name) {
  _store.Delete(InSaves(name));
  // Deleting a file of another name leaves the loaded run as it is.
  if (name == SaveName::NormalRun) _saveData = Share<lanternfall::SaveData>();
}

void SaveManager::ClearEndlessSaveData(const std::string& name) {
  _store.Delete(InSaves(name));
  _endlessSaveData = Share<lanternfall::EndlessSaveData>();
}

bool SaveManager::HasUnfinishedRun(const lanternfall::SaveData& data) {
  // An endless record keeps RunSeed at 0 and so does not count as unfinished here.
  return data.PlayerMaxHp > 0 && data.RunSeed != 0;
}

// The account

void SaveManager::ReloadGameSaveData(const std::string& name) {
  // Kept as an optional, because the shared record alone would not show whether a file was read.
  const auto account = Load<lanternfall::GameSaveData>(name);
  _gameSaveData = Share(account);
  if (account) {
    // The migration is what first writes this file. Running it again would undo the account and wipe the run.
    _gameSaveData->IsInherit = true;
  } else if (_store.WasEverUnreadable(InSaves(name))) {
    // The account was lost, not yet to be made: migrating again would wipe a healthy run.
    _gameSaveData->IsInherit = true;
    // Written at once so that the next start can find an account. The flag also makes the
    // migration below return without touching the run.
    SaveGameSaveData(name);
  }
  InheritGameSaveDataFromOldSaveData();
}

// The account's progress once lived in the run record. A run of that age cannot be continued.
void SaveManager::InheritGameSaveDataFromOldSaveData() {
  if (_gameSaveData->IsInherit) return;
  _gameSaveData->IsFirstEnterGame = _saveData->IsFirstEnterGame;
  _gameSaveData->CompletedRunCount = _saveData->CompletedRunCount;
  _gameSaveData->UnlockedDifficultyLevel = _saveData->UnlockedDifficultyLevel;
  _gameSaveData->IsInherit = true;
  // Until the account is on the disk, the run's file holds the only copy of that progress.
  if (!SaveGameSaveData() || !HasUnfinishedRun(*_saveData)) return;
  // The account has been saved by now, so the old run is replaced by an empty one, in memory and
  // then in its file. A failed account write has already returned above with the run intact.
  _saveData = Share<lanternfall::SaveData>();
  Save(*_saveData, SaveName::NormalRun);
}

bool SaveManager::SaveGameSaveData(const std::string& name) { return Save(*_gameSaveData, name); }

void SaveManager::ClearSave(const std::string& name) {
  // A missing file is merely logged; the handbook and the account are deleted all the same. The
  // records in memory stay until they are reloaded.
  if (!SaveStore::Exists(InSaves(name))) Log::Info("File not found");
  _store.Delete(InSaves(name));
  _store.Delete(InHandbook(SaveName::Handbook));
  _store.Delete(InSaves(SaveName::Account));
}

// Rewarded videos

std::shared_ptr<AdRunSaveData> SaveManager::GetAdRunSaveData(bool isEndlessMode) const {
  // Initializing, reloading or clearing swaps in a new record, so a pointer taken earlier goes on
  // holding the old one.
  return isEndlessMode ? _endlessAdRunSaveData : _normalAdRunSaveData;
}

void SaveManager::InitializeAdRunSaveData(bool isEndlessMode) {
  // Filled completely before it replaces the old record; HasDiedInRun starts out false.
  auto record = Share<AdRunSaveData>();
  for (const AdPlacementType placement : AllAdPlacements) {
    record->RemainCounts[static_cast<int>(placement)] = TBHelper::GetAdPlacementMaxCount(placement);
  }
  (isEndlessMode ? _endlessAdRunSaveData : _normalAdRunSaveData) = std::move(record);
  SaveAdRunSaveData(isEndlessMode);
}

bool SaveManager::SaveAdRunSaveData(bool isEndlessMode) {
  return isEndlessMode ? SaveEndlessAdRunSaveData() : SaveNormalAdRunSaveData();
}

void SaveManager::ClearAdRunSaveData(bool isEndlessMode) {
  if (isEndlessMode) {
    ClearEndlessAdRunSaveData();
  } else {
    ClearNormalAdRunSaveData();
  }
}

void SaveManager::ReloadNormalAdRunSaveData(const std::string& name) {
  _normalAdRunSaveData = Share(Load<AdRunSaveData>(name));
  // A flag still set at load means that the revive offer was never settled, so the run is lost.
  // The run is deleted before the flag's own file: if this is cut short between the two, the next
  // load finds the flag and does it again.
  if (!_normalAdRunSaveData->HasDiedInRun) return;
  ClearRunSaveData();
  ClearNormalAdRunSaveData(name);
}

void SaveManager::ReloadEndlessAdRunSaveData(const std::string& name) {
  _endlessAdRunSaveData = Share(Load<AdRunSaveData>(name));
  if (!_endlessAdRunSaveData->HasDiedInRun) return;
  ClearEndlessSaveData();
  ClearEndlessAdRunSaveData(name);
}

bool SaveManager::SaveNormalAdRunSaveData(const std::string& name) { return Save(*_normalAdRunSaveData, name); }

bool SaveManager::SaveEndlessAdRunSaveData(const std::string& name) { return Save(*_endlessAdRunSaveData, name); }

void SaveManager::ClearNormalAdRunSaveData(const std::string& name) {
  _store.Delete(InSaves(name));
  // RemainCounts is empty from here until InitializeAdRunSaveData fills it or a file is loaded.
  _normalAdRunSaveData = Share<AdRunSaveData>();
}

void SaveManager::ClearEndlessAdRunSaveData(const std::string& name) {
  _store.Delete(InSaves(name));
  _endlessAdRunSaveData = Share<AdRunSaveData>();
}

// The handbook

bool SaveManager::UnlockHandbookItem(int itemId) { return Unlock(_handbookData->UnlockedHandbookItemIds, itemId); }

bool SaveManager::UnlockHandbookBuff(int buffId) { return Unlock(_handbookData->UnlockedHandbookBuffIds, buffId); }

bool SaveManager::UnlockHandbookBoss(int bossId) { return Unlock(_handbookData->UnlockedHandbookBossIds, bossId); }

bool SaveManager::Unlock(std::set<int>& ids, int id) {
  // Inserting tells whether the id is new, so meeting something again costs no write. The set must
  // belong to _handbookData, as that is the record saved.
  const bool isNew = ids.insert(id).second;
  if (isNew) SaveHandbookData(*_handbookData);
  return isNew;
}

std::optional<HandbookData> SaveManager::LoadHandbookData(const std::string& name) {
  return _store.Read<lanternfall::HandbookData>(InHandbook(name));
}

void SaveManager::ReloadHandbookData(const std::string& name) { _handbookData = Share(LoadHandbookData(name)); }

bool SaveManager::SaveHandbookData(const lanternfall::HandbookData& data, const std::string& name) {
  return _store.Write(InHandbook(name), data);
}

// Settings

void SaveManager::SetGridClickInputMode(GridClickInputMode mode) {
  // The exchange stores the new mode and returns the old one. Choosing the same mode again neither
  // saves nor broadcasts, and on a change the new mode is in place before the event goes out.
  if (std::exchange(_gameSettingData->GridClickInputMode, mode) == mode) return;
  SaveGameSettingData();
  Broadcast<GridClickInputModeChangedArgs>(this);
}

void SaveManager::SetGridClickActionMode(GridClickActionMode mode) {
  if (std::exchange(_gameSettingData->GridClickActionMode, mode) != mode) SaveGameSettingData();
}

void SaveManager::SetBloomEnabled(bool isEnabled) {
  if (std::exchange(_gameSettingData->IsBloomEnabled, isEnabled) != isEnabled) SaveGameSettingData();
}

GameSettingData SaveManager::LoadGameSettingData(const std::string& name) {
  // When no record can be read, the declared defaults apply, such as 0.5 for both volumes.
  return _store.Read<lanternfall::GameSettingData>(InSetting(name)).value_or(lanternfall::GameSettingData{});
}

bool SaveManager::SaveGameSettingData(const std::string& name) {
  return _store.Write(InSetting(name), *_gameSettingData);
}

}  // namespace lanternfall
