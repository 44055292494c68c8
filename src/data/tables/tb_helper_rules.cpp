// The searches and derived lists of maps, debuffs, events, experience and the endless mode.

#include <algorithm>

#include "data/tables/table_indexes.h"
#include "data/tables/tb_helper.h"
#include "data/tables/tb_manager.h"

namespace lanternfall {
namespace {

// Goes through the whole event table and asks the predicate once for each row, so the ids come out
// in table order.
template <class Predicate>
std::vector<int> EventIdsWhere(Predicate holds) {
  std::vector<int> ids;
  for (const TB_Event& event : TBHelper::TBEvent().DataList()) {
    if (holds(event)) ids.push_back(event.EventId);
  }
  return ids;
}

// Of the rows that the run has passed, the furthest.
const TB_ExperienceProgress* FindProgressRow(int mapId, int floorNumber, bool isRunCompleted) {
  const TB_ExperienceProgress* furthest = nullptr;
  for (const TB_ExperienceProgress& row : TBHelper::TBExperienceProgress().DataList()) {
    // A row counts as passed from its own MinFloorNumber on.
    if (row.MapId != mapId || row.MinFloorNumber > floorNumber) continue;
    // Skipping such a row lets an earlier one without the requirement answer instead.
    if (row.RequireRunCompleted && !isRunCompleted) continue;
    // The rows may be in any order. With rows from floors 1, 5 and 10, floor 7 gives the row of 5.
    // Of two rows with the same floor the first stays, since the comparison is strict.
    if (!furthest || row.MinFloorNumber > furthest->MinFloorNumber) furthest = &row;
  }
  return furthest;
}

}  // namespace

IntRange TBHelper::GetMapNodeDifficulty(int mapFloor, NodeType nodeType) {
  // The first entry of the node type decides, and later ones of the same type are not read.
  for (const NewNodeInfo& info : GetMapNodeInfo(mapFloor)) {
    if (info.Type == static_cast<int>(nodeType)) return {info.MinDifficulty, info.MaxDifficulty};
  }
  // A floor without such a node gives a default IntRange, not an error.
  return {};
}

// Counts the rows of the floor table that carry this map floor, so an unknown one gives 0.
int TBHelper::GetMapFloorCount(int mapFloor) {
  return static_cast<int>(std::ranges::count(TBFloor().DataList(), mapFloor, &TB_Floor::MapFloor));
}

const std::vector<int>& TBHelper::GetBuffIds() { return TBManager::Indexes().BuffIds; }

const std::vector<int>& TBHelper::GetBuffIdsByDifficulty(int difficulty) {
  return TBManager::Indexes().BuffIdsByDifficulty.Of(difficulty);
}

const std::vector<int>& TBHelper::GetBossIds() { return TBManager::Indexes().BossIds; }

const std::vector<int>& TBHelper::GetDialogueOptionNodeIds(int optionId) {
  return TBManager::Indexes().OptionNodeIdsByOptionId.Of(optionId);
}

std::vector<int> TBHelper::GetEventIdsInMapFloor(int mapFloor) {
  return EventIdsWhere(
      [&](const TB_Event& event) { return event.MinMapFloor <= mapFloor && mapFloor <= event.MaxMapFloor; });
}

// Narrows the list of the overload above, looking up each event's unlock level by its id.
std::vector<int> TBHelper::GetEventIdsInMapFloor(int mapFloor, int experienceLevel) {
  std::vector<int> ids = GetEventIdsInMapFloor(mapFloor);
  std::erase_if(ids, [&](int id) { return !IsEventUnlockedByExperience(id, experienceLevel); });
  return ids;
}

// Only the upper end is dropped. An event for floors 2 to 4 is listed on floor 9 but still not on
// floor 1.
std::vector<int> TBHelper::GetEventIdsInMapFloorIgnoreMax(int mapFloor, int experienceLevel) {
  return EventIdsWhere([&](const TB_Event& event) {
    return event.MinMapFloor <= mapFloor && IsEventUnlockedByExperience(event.EventId, experienceLevel);
  });
}

bool TBHelper::IsEventUnlockedByExperience(int eventId, int experienceLevel) {
  return experienceLevel >= GetEventUnlockLevel(eventId);
}

const std::vector<int>& TBHelper::GetEventOptionIndexes(int optionGroupId) {
  return TBManager::Indexes().OptionIndexesByGroupId.Of(optionGroupId);
}

int TBHelper::GetMaxExperienceLevel() {
  const auto& rows = TBExperienceLevel().DataList();
  // On an empty table max_element would return the end iterator, which must not be dereferenced.
  if (rows.empty()) throw std::out_of_range("配置表 tbexperiencelevel 是空的");
  // Searches for the highest level, so the rows need not be sorted.
  return std::ranges::max_element(rows, {}, &TB_ExperienceLevel::Level)->Level;
}

int TBHelper::GetLevelProgressExp(int mapId, int floorNumber, bool isRunCompleted) {
  const TB_ExperienceProgress* row = FindProgressRow(mapId, floorNumber, isRunCompleted);
  // Before the first row of a map is reached, the progress is worth 0.
  return row ? row->ProgressExp : 0;
}

bool TBHelper::GetLevelProgressRequireRunComplete(int mapId, int floorNumber) {
  // Passing true keeps the rows that need a completed run in the search. With false they would be
  // skipped and the answer could never be true.
  const TB_ExperienceProgress* row = FindProgressRow(mapId, floorNumber, true);
  return row && row->RequireRunCompleted;
}

const TB_EndlessMapFloor& TBHelper::GetEndlessMapFloor(int endlessMapId) {
  for (const TB_EndlessMapFloor& band : TBEndlessMapFloor().DataList()) {
    // Both ends count, and a negative MaxFloor leaves the band open: one from 10 to -1 holds 10
    // and 500 alike. Where bands overlap, the first in the table wins.
    if (band.MinFloor <= endlessMapId && (band.MaxFloor < 0 || endlessMapId <= band.MaxFloor)) return band;
  }
  ThrowMissingRow(TB_EndlessMapFloor::File, endlessMapId);
}

// The pointers own nothing. They refer to the elements of GetAllEndlessTrials and must not outlive
// them. A level without trials gives an empty list.
std::vector<const TB_EndlessTrial*> TBHelper::GetEndlessTrialsByLevel(int level) {
  std::vector<const TB_EndlessTrial*> trials;
  for (const TB_EndlessTrial& trial : GetAllEndlessTrials()) {
    if (trial.Level == level) trials.push_back(&trial);
  }
  return trials;
}

}  // namespace lanternfall
