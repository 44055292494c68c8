/*
 * Finds a relic's saved state in the current run by a linear search for its id. When there is
 * none, one is appended with only the id set and the other fields at their defaults.
 */
#include "effects/relics/relic_records.h"

#include "engine/core/lists.h"
#include "run/level_manager.h"

namespace lanternfall {

RelicPersistentState* FindRelicRecord(int relicId) {
  return FindIf(LevelManager::Instance().CurrentRunSaveData().RelicStates,
                [=](const RelicPersistentState& record) { return record.RelicId == relicId; });
}

RelicPersistentState& FindOrAddRelicRecord(int relicId) {
  if (RelicPersistentState* record = FindRelicRecord(relicId)) return *record;
  return LevelManager::Instance().CurrentRunSaveData().RelicStates.emplace_back(
      RelicPersistentState{.RelicId = relicId});
}

}  // namespace lanternfall
