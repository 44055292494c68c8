/*
 * Keeps the player's lasting progress (unlocked difficulty, experience, finished runs) in the
 * account save, beside the difficulty held in the current run's record. When a run ends,
 * RecordFinishedRun settles experience, raises the counters, may unlock the next difficulty and
 * then writes the account once. It reads both _currentRunSummary and the run record, so the
 * summary must be filled beforehand and the record cleared afterwards.
 */
#include "data/save/save_manager.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/level_manager.h"
#include "run/rewards/experience.h"
#include "services/gm_tool_settings.h"

namespace lanternfall {
namespace {

GameSaveData& Account() { return *SaveManager::Instance().GameSaveData(); }

// No value means no override, which differs from an override of 0: with a stored level of 4, an
// override of 0 makes the active level 0.
std::optional<int> DebugDifficultyLevel() {
  const auto settings = GMToolSettings::Current();
  if (!settings || !settings->OverrideStartDifficultyLevel) return std::nullopt;
  return settings->DebugStartDifficultyLevel();
}

}  // namespace

// Difficulty

int LevelManager::CurrentRunDifficultyLevel() const { return CurrentRunSaveData().CurrentRunDifficultyLevel; }

int LevelManager::GetActiveDifficultyLevel() const {
  return DebugDifficultyLevel().value_or(CurrentRunDifficultyLevel());
}

bool LevelManager::SetCurrentDifficultyLevel(int level) {
  if (level > MaxDifficultyLevel || !IsDifficultyLevelUnlocked(level)) return false;
  CurrentRunSaveData().CurrentRunDifficultyLevel = level;
  DifficultyManager::Instance().RefreshActiveDifficulties(level);
  return true;
}

void LevelManager::RefreshDifficultyRuntime() {
  DifficultyManager::Instance().RefreshActiveDifficulties(GetActiveDifficultyLevel());
}

// Writes the override into the run record, because TryUnlockNextDifficultyLevel reads the record
// and not the override. Without an override the stored level is written back unchanged.
void LevelManager::ApplyGMToolStartDifficulty() {
  CurrentRunSaveData().CurrentRunDifficultyLevel = GetActiveDifficultyLevel();
}

void LevelManager::ResetCurrentRunDifficulty() {
  CurrentRunSaveData().CurrentRunDifficultyLevel = 0;
  DifficultyManager::Instance().ResetRuntimeState();
}

int LevelManager::UnlockedDifficultyLevel() const { return Account().UnlockedDifficultyLevel; }

bool LevelManager::IsDifficultyLevelUnlocked(int level) const {
  return level >= 0 && level <= UnlockedDifficultyLevel();
}

// Unlocks one step, and just for a run at the highest unlocked level. With 3 unlocked, a run at 3
// unlocks 4, while a run at 2 changes nothing. Saving is left to the caller.
bool LevelManager::TryUnlockNextDifficultyLevel() {
  const int level = CurrentRunDifficultyLevel();
  if (level < 0 || level >= MaxDifficultyLevel || level != UnlockedDifficultyLevel()) return false;
  Account().UnlockedDifficultyLevel = level + 1;
  _currentRunSummary.DidUnlockDifficultyLevel = true;
  _currentRunSummary.UnlockedDifficultyLevelAfterRun = level + 1;
  return true;
}

// Finished runs

bool LevelManager::CanEnterEndlessMode() const { return Account().HasPlayedGame || UnlockedDifficultyLevel() > 0; }

int LevelManager::CompletedRunCount() const { return Account().CompletedRunCount; }

int LevelManager::CurrentExperienceLevel() const { return Account().ExperienceLevel; }

const ExperienceSettlementResult& LevelManager::LastExperienceSettlement() const {
  static const ExperienceSettlementResult None;
  return _lastExperienceSettlement ? *_lastExperienceSettlement : None;
}

int LevelManager::LastSettlementExperienceLevelBefore() const {
  return _lastExperienceSettlement ? _lastExperienceSettlement->BeforeLevel : CurrentExperienceLevel();
}

void LevelManager::ApplyRunSettlementExperience() {
  GameSaveData& account = Account();
  if (IsEndlessMode()) {
    // Settles with an empty gain and leaves the account untouched, yet still replaces the stored
    // result, so an earlier run's settlement is not reported for this one.
    _lastExperienceSettlement = SettleExperience(account.ExperienceTotalExp, {});
    return;
  }
  const ExperienceSettlementResult& settlement = _lastExperienceSettlement.emplace(
      SettleExperience(account.ExperienceTotalExp, CalculateRunSettlementExperience(_currentRunSummary)));
  account.ExperienceTotalExp = settlement.AfterTotalExp;
  account.ExperienceLevel = settlement.AfterLevel;
}

void LevelManager::RecordFinishedRun(bool isRunCompleted) {
  ApplyRunSettlementExperience();
  if (!IsEndlessMode()) Account().HasPlayedGame = true;
  if (isRunCompleted) {
    ++Account().CompletedRunCount;
    TryUnlockNextDifficultyLevel();
  }
  SaveManager::Instance().SaveGameSaveData();
}

}  // namespace lanternfall
