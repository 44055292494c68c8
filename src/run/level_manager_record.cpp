/*
 * Chooses the save record that the rest of the run code reads and writes, and moves it to and from
 * storage. The run mode makes that choice, so it is set before anything is loaded. The run summary
 * lives twice, as a working copy and inside the record: loading copies it out, saving copies it
 * back after adding the elapsed time. Floor lookups for the tables also depend on the mode.
 */
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "framework/util/time_utils.h"
#include "run/level_manager.h"

namespace lanternfall {

// Gives a live reference even from a const method, so writes change the record itself. A reference
// taken before a mode switch still points to the other mode's record. In endless mode the endless
// record must exist, since it is dereferenced unchecked.
SaveData& LevelManager::CurrentRunSaveData() const {
  const SaveManager& saves = SaveManager::Instance();
  return IsEndlessMode() ? *saves.EndlessSaveData() : *saves.SaveData();
}

void LevelManager::SetCurrentRunSaveData(const SaveData& data) {
  CurrentRunSaveData() = data;
  // Without this the next save would copy the old working summary over the one that just came in.
  RestoreRunSummaryFromSaveData();
}

void LevelManager::EnterNormalRunMode() {
  // Set before the reload, which picks the record by mode.
  _currentRunMode = GameRunMode::Normal;
  ReloadSaveData();
}

void LevelManager::EnterEndlessRunMode() {
  _currentRunMode = GameRunMode::Endless;
  ReloadSaveData();
}

void LevelManager::ReloadSaveData() {
  if (IsEndlessMode()) {
    SaveManager::Instance().ReloadEndlessSaveData();
  } else {
    SaveManager::Instance().ReloadSaveData();
  }
  RestoreRunSummaryFromSaveData();
}

// The working summary is copied in first, as the record would otherwise be stored with the totals
// of the last sync.
void LevelManager::PersistSaveData() {
  SyncRunSummaryToSaveData();
  if (IsEndlessMode()) {
    SaveManager::Instance().SaveEndlessSaveData();
  } else {
    SaveManager::Instance().Save(CurrentRunSaveData(), SaveName::NormalRun);
  }
}

// Both are needed because clearing a run keeps the seed and only sets maximum health to 0.
bool LevelManager::HasRunInProgress() const { return RunSeed() != 0 && PlayerMaxHp() > 0; }

ContinueRunTarget LevelManager::CurrentContinueRunTarget() const {
  return static_cast<ContinueRunTarget>(CurrentRunSaveData().ContinueRunTargetId);
}

void LevelManager::SetContinueRunTarget(ContinueRunTarget target) {
  CurrentRunSaveData().ContinueRunTargetId = static_cast<int>(target);
}

// The summary

void LevelManager::SyncRunSummaryToSaveData() {
  RefreshRunElapsedSeconds();
  CurrentRunSaveData().CurrentRunSummary = _currentRunSummary;
}

void LevelManager::RestoreRunSummaryFromSaveData() {
  _currentRunSummary = CurrentRunSaveData().CurrentRunSummary;
  // The time since the record was written is no play time.
  if (HasRunInProgress()) _currentRunSummary.RunStartTimestamp = TimeUtils::GetCurrentTimestamp();
}

// Adds the time since the last count and moves the mark forward, so repeated calls count nothing
// twice: a mark of 100 at time 130 adds 30 and becomes 130. A missing mark starts at now, and a
// clock that went back adds nothing.
void LevelManager::RefreshRunElapsedSeconds() {
  if (!HasRunInProgress()) return;
  const int now = TimeUtils::GetCurrentTimestamp();
  int& countedUpTo = _currentRunSummary.RunStartTimestamp;
  if (countedUpTo <= 0) countedUpTo = now;
  if (now <= countedUpTo) return;
  _currentRunSummary.RunElapsedSeconds += now - countedUpTo;
  countedUpTo = now;
}

// Maps and table floors

int LevelManager::CurrentMapId() const { return CurrentRunSaveData().CurrentMapId; }

void LevelManager::SetCurrentMapId(int mapId) { CurrentRunSaveData().CurrentMapId = mapId; }

// Endless maps have no sprite of their own by id: special boss maps borrow that of the last map,
// the others that of map 1.
int LevelManager::CurrentBossNodeSpriteMapId() const {
  if (!IsEndlessMode()) return CurrentMapId();
  return IsEndlessSpecialBossMap() ? MaxMapId : 1;
}

const TB_EndlessMapFloor& LevelManager::GetCurrentEndlessMapFloor() const {
  return TBHelper::GetEndlessMapFloor(EndlessMapId());
}

// Takes the column as a member pointer, so one function serves all the tables. A normal run uses
// its map id as the floor, while an endless run reads the floor from the row for its endless map
// id.
int LevelManager::CurrentTableFloor(int TB_EndlessMapFloor::*endlessColumn) const {
  return IsEndlessMode() ? GetCurrentEndlessMapFloor().*endlessColumn : CurrentMapId();
}

int LevelManager::CurrentRouteMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::LevelMapFloor); }
int LevelManager::CurrentSpoilMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::SpoilMapFloor); }
int LevelManager::CurrentShopMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::ShopMapFloor); }
int LevelManager::CurrentChestMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::ChestMapFloor); }
int LevelManager::CurrentBuffMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::BuffLevelMapFloor); }
int LevelManager::CurrentItemMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::ItemMapFloor); }
int LevelManager::CurrentEventMapFloor() const { return CurrentTableFloor(&TB_EndlessMapFloor::EventMapFloor); }

}  // namespace lanternfall
