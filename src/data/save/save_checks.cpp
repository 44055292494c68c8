/*
 * Holds loaded records against the tables and a few fixed limits. Run data goes through Require
 * and the helpers built on it, so the first impossible value throws std::out_of_range; the ad,
 * account, handbook and settings records are corrected in place instead. The endless overload
 * starts with the whole check of a plain run and then adds its own parts. The tables must be
 * loaded before a record that refers to them is checked, since known ids and several bounds come
 * from there.
 */
#include "data/save/save_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"

namespace lanternfall {

namespace {

// Far beyond any real run, yet safe to add to and multiply.
constexpr int MaxSavedCount = 10'000'000;
// For what is shown piece by piece, as hearts or flying coins.
constexpr int MaxSavedPieces = 9'999;
// A stack multiplies a suffering, and so the size of a board.
constexpr int MaxSavedStack = 9;

void Require(bool holds, const char* what, int value) {
  if (!holds) throw std::out_of_range(fmt::format("{} 不可能是 {}", what, value));
}

void RequireWithin(int value, int min, int max, const char* what) {
  Require(value >= min && value <= max, what, value);
}

void RequireCounts(std::initializer_list<int> values, const char* what, int max = MaxSavedCount) {
  for (const int value : values) RequireWithin(value, 0, max, what);
}

template <class Rows>
void RequireRow(const Rows& table, int id, const char* what) {
  // Id 0 gets no special treatment: a field where 0 means none has to be tested before the call,
  // as CurrentBossId is.
  Require(table.GetOrDefault(id) != nullptr, what, id);
}

bool IsItemOfType(int itemId, ItemType type) {
  // The row is looked up first, so GetItemType is asked only about items that exist.
  return TBHelper::TBItem().GetOrDefault(itemId) && TBHelper::GetItemType(itemId) == type;
}

void CheckSavedPlayer(SaveData& run) {
  RequireCounts({run.PlayerHp, run.PlayerMaxHp, run.PlayerBlueHp, run.PlayerShield}, "生命", MaxSavedPieces);
  // No save point finds the player dead, and a dead one could never win a battle.
  if (run.PlayerMaxHp > 0) run.PlayerHp = std::clamp(run.PlayerHp, 1, run.PlayerMaxHp);

  for (const auto& [itemId, count] : run.PlayerItems) {
    Require(IsItemOfType(itemId, ItemType::Currency) || IsItemOfType(itemId, ItemType::Consumable), "道具", itemId);
    RequireCounts({count}, "道具数量");
  }
  std::set<int> held;
  for (const int relicId : run.PlayerRelics) {
    // Inserting reports false for an id already held, so a relic listed twice fails just like an
    // item of the wrong type.
    Require(IsItemOfType(relicId, ItemType::Relic) && held.insert(relicId).second, "遗物", relicId);
  }
  for (const RelicPersistentState& state : run.RelicStates) {
    Require(IsItemOfType(state.RelicId, ItemType::Relic), "遗物", state.RelicId);
    // May be negative, unlike the counts, but keeps the same distance from overflow.
    RequireWithin(state.IntValue, -MaxSavedCount, MaxSavedCount, "遗物计数");
  }
}

void CheckSavedRoute(const SaveData& run) {
  RequireRow(TBHelper::TBNewFloor(), run.CurrentMapId, "地图");
  if (run.CurrentBossId != 0) RequireRow(TBHelper::TBBoss(), run.CurrentBossId, "首领");
  // Event is the last target, so this bound has to move when one is added after it.
  RequireWithin(run.ContinueRunTargetId, 0, static_cast<int>(ContinueRunTarget::Event), "继续位置");
  RequireCounts({run.CurrentMapLightValue, run.CurrentRunMapLightMaxBonus}, "萤辉");
  RequireWithin(run.ActiveNewRouteBattleLightValue, -1, MaxSavedCount, "萤辉");
}

void CheckSavedOffers(const SaveData& run) {
  // The copy from value_or lives until the loop ends; without pending spoils it is empty and
  // nothing is checked.
  for (const SpoilEntry& spoil : run.PendingSpoils.value_or(std::vector<SpoilEntry>())) {
    RequireRow(TBHelper::TBItem(), spoil.ItemId, "战利品");
    RequireCounts({spoil.Count}, "战利品数量", MaxSavedPieces);
  }
  for (const SpoilEntry& good : run.CurrentMapShopRelics) {
    Require(IsItemOfType(good.ItemId, ItemType::Relic), "商品", good.ItemId);
  }
  for (const SpoilEntry& good : run.CurrentMapShopItems) {
    Require(IsItemOfType(good.ItemId, ItemType::Consumable), "商品", good.ItemId);
  }
  RequireCounts({run.CurrentMapShopRefreshCount}, "商店刷新次数");
  RequireCounts({run.CurrentRelicUpgradeCost}, "强化费用");
}

void CheckSavedProgress(const SaveData& run) {
  RequireRow(TBHelper::TBDifficultyLevel(), run.CurrentRunDifficultyLevel, "难度");
  RequireRow(TBHelper::TBDifficultyLevel(), run.UnlockedDifficultyLevel, "难度");
  const RunSettlementState& summary = run.CurrentRunSummary;
  RequireCounts({run.CompletedRunCount, summary.BombHitCount, summary.TotalCoinsGained, summary.TotalFlagsPlaced,
                 summary.TotalCoinsSpent, summary.TotalBlueHpGained, summary.TotalShieldGained,
                 summary.TotalDefeatedDebuffCount, summary.RunElapsedSeconds},
                "统计");
}

template <class Rows>
void ForgetUnknownIds(std::set<int>& ids, const Rows& table) {
  // An id whose row is gone is dropped, and the rest of the set stays.
  std::erase_if(ids, [&](int id) { return !table.GetOrDefault(id); });
}

// For an enumeration that counts up from 0.
template <class Enum>
void ResetIfUnknown(Enum& value, Enum last, Enum fallback) {
  // The reader lets any int into an enum. A stored GridClickInputMode of 2 lies past
  // ClickMeaningSwitch, which is 1, and so falls back to the default, LongPressFlag.
  if (value < Enum{} || value > last) value = fallback;
}

}  // namespace

// Also for a finished run: the next one, and the tutorial, start from its record.
void CheckLoadedRecord(SaveData& run) {
  CheckSavedPlayer(run);
  CheckSavedRoute(run);
  CheckSavedOffers(run);
  CheckSavedProgress(run);
}

void CheckLoadedRecord(EndlessSaveData& run) {
  // The cast picks the overload for SaveData; without it this function would call itself without
  // end.
  CheckLoadedRecord(static_cast<SaveData&>(run));
  RequireCounts({run.EndlessMapId}, "无尽层数");
  RequireCounts({run.PurificationMarkCount}, "净化印记");
  if (run.PendingSufferingGroupId > 0) RequireRow(TBHelper::TBSufferingGroup(), run.PendingSufferingGroupId, "苦难组");
  for (const SufferingRuntimeState& state : run.ActiveSufferings) {
    RequireRow(TBHelper::TBSuffering(), state.SufferingId, "苦难");
    // The purified id is looked up only while the flag is set; otherwise its value is ignored.
    if (state.IsPurified) RequireRow(TBHelper::TBPurifySuffering(), state.PurifySufferingId, "净化");
    RequireCounts({state.StackCount}, "苦难层数", MaxSavedStack);
  }
  std::set<int> slotIndexes;
  for (const EndlessTrialSlotState& slot : run.TrialSlots) {
    // Slots count from 1, and the set refuses two trials in one slot.
    RequireWithin(slot.SlotIndex, 1, TBHelper::GetEndlessTrialSlotCount(), "试炼槽位");
    Require(slotIndexes.insert(slot.SlotIndex).second, "试炼槽位", slot.SlotIndex);
    RequireRow(TBHelper::TBEndlessTrial(), slot.TrialId, "试炼");
    RequireCounts({slot.RefreshCount}, "试炼刷新次数");
  }
}

void CheckLoadedRecord(AdRunSaveData& ads) {
  for (const AdPlacementType placement : AllAdPlacements) {
    // Find yields null for a placement that the record lacks, which is then left out rather than
    // added.
    if (int* left = ads.RemainCounts.Find(static_cast<int>(placement))) {
      *left = std::clamp(*left, 0, TBHelper::GetAdPlacementMaxCount(placement));
    }
  }
}

void CheckLoadedRecord(GameSaveData& account) {
  // Levels count from 0, so six rows would allow 0 to 5.
  const int maxDifficulty = CountOf(TBHelper::TBDifficultyLevel().DataList()) - 1;
  const int maxLevel = TBHelper::GetMaxExperienceLevel();
  account.CompletedRunCount = std::clamp(account.CompletedRunCount, 0, MaxSavedCount);
  account.UnlockedDifficultyLevel = std::clamp(account.UnlockedDifficultyLevel, 0, maxDifficulty);
  account.ExperienceTotalExp = std::clamp(account.ExperienceTotalExp, 0, TBHelper::GetLevelNeedTotalExp(maxLevel));
  account.ExperienceLevel = std::clamp(account.ExperienceLevel, 0, maxLevel);
}

void CheckLoadedRecord(HandbookData& handbook) {
  ForgetUnknownIds(handbook.UnlockedHandbookItemIds, TBHelper::TBItem());
  ForgetUnknownIds(handbook.UnlockedHandbookBuffIds, TBHelper::TBBuff());
  ForgetUnknownIds(handbook.UnlockedHandbookBossIds, TBHelper::TBBoss());
}

void CheckLoadedRecord(GameSettingData& settings) {
  // A fresh record supplies the fallbacks, so they stay in step with the declared defaults.
  const GameSettingData defaults;
  settings.MusicVolume = std::clamp(settings.MusicVolume, 0.0f, 1.0f);
  settings.SoundVolume = std::clamp(settings.SoundVolume, 0.0f, 1.0f);
  ResetIfUnknown(settings.HealthValueDisplayMode, HealthValueDisplayMode::Compact, defaults.HealthValueDisplayMode);
  ResetIfUnknown(settings.GridClickInputMode, GridClickInputMode::ClickMeaningSwitch, defaults.GridClickInputMode);
  ResetIfUnknown(settings.GridClickActionMode, GridClickActionMode::Flag, defaults.GridClickActionMode);
}

}  // namespace lanternfall
