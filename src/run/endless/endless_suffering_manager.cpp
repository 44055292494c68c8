/*
 * Tracks what the sufferings and purifications of an endless run add up to. The save data holds
 * the list of those taken, and the aggregates are sums per type derived from it. SelectSuffering
 * adds to both, while RefreshRuntimeFromSaveData rebuilds the sums from the list, so it must run
 * after a save is loaded. The summary entries are made from the net values.
 */
#include "run/endless/endless_suffering_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/tables/tb_helper.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

// Float sums that should cancel out can leave a tiny remainder, which would otherwise show up as a
// line.
constexpr float SmallestShownValue = 0.0001f;

void ApplyImmediateGift(const TB_PurifySuffering& purification) {
  LevelManager& level = LevelManager::Instance();
  // The tables store parameters as floats, but item ids and amounts are whole numbers.
  const int param1 = RoundToInt(purification.Param1);
  switch (purification.PurifyType) {
    case PurifyType::GainItem:
      return level.AddItem(param1, RoundToInt(purification.Param2));
    case PurifyType::GainHp:
      return level.Heal(param1);
    case PurifyType::GainSheild:
      return level.AddShield(param1);
    case PurifyType::GainMaxHp:
      return level.AddMaxHp(param1);
    case PurifyType::GainBlueHp:
      return level.AddBlueHp(param1);
    default:
      return;  // A lasting benefit.
  }
}

// Signed, with at most two decimals: "+30%", "-1", "+0.5".
std::string FormatSufferingInfoValue(float value, EndlessSufferingInfoValueFormat format) {
  const bool isPercent = format == EndlessSufferingInfoValueFormat::Percent;
  // The two fixed decimals guarantee a point, so trimming zeros cannot eat into the whole number:
  // 0.3 as a percentage goes from "+30.00" to "+30." to "+30%".
  std::string text = fmt::format("{:+.2f}", isPercent ? value * 100 : value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return isPercent ? text + "%" : text;
}

}  // namespace

// Parameters count once per stack: a value of 2 with 3 stacks adds 6.
void EndlessSufferingAggregate::Add(float param1, float param2, int stackCount) {
  Param1 += static_cast<float>(stackCount) * param1;
  Param2 += static_cast<float>(stackCount) * param2;
  StackCount += stackCount;
}

bool EndlessSufferingManager::IsActive() { return LevelManager::Instance().IsEndlessMode(); }

// Drops only the sums; the saved list is untouched.
void EndlessSufferingManager::ResetRuntimeState() {
  _sufferingAggregates.clear();
  _purifyAggregates.clear();
}

void EndlessSufferingManager::RefreshRuntimeFromSaveData() {
  // Runs before the mode check, so sums from an endless run do not leak into another mode.
  ResetRuntimeState();
  if (!IsActive()) return;
  for (SufferingRuntimeState& state : LevelManager::Instance().CurrentEndlessSaveData()->ActiveSufferings) {
    AddToAggregates(state);
  }
}

// Also writes the type id from the tables back into the record, which is why the state is not
// const.
void EndlessSufferingManager::AddToAggregates(SufferingRuntimeState& state) {
  // A record with no stacks still counts as one.
  const int stackCount = std::max(state.StackCount, 1);
  if (state.IsPurified) {
    const TB_PurifySuffering& purification = TBHelper::GetPurifySuffering(state.PurifySufferingId);
    state.PurifyTypeId = static_cast<int>(purification.PurifyType);
    _purifyAggregates[purification.PurifyType].Add(purification.Param1, purification.Param2, stackCount);
  } else {
    const TB_Suffering& suffering = TBHelper::GetSuffering(state.SufferingId);
    state.SufferingTypeId = static_cast<int>(suffering.SufferingType);
    _sufferingAggregates[suffering.SufferingType].Add(suffering.Param1, suffering.Param2, stackCount);
  }
}

bool EndlessSufferingManager::SelectSuffering(int sufferingId, bool isPurified) {
  if (!IsActive()) return false;
  LevelManager& level = LevelManager::Instance();
  const TB_Suffering& suffering = TBHelper::GetSuffering(sufferingId);
  if (isPurified) {
    // Checked before anything changes: 2 marks against a cost of 3 leave the run as it was.
    if (level.PurificationMarkCount() < suffering.Cost) return false;
    level.SetPurificationMarkCount(level.PurificationMarkCount() - suffering.Cost);
    // Sends the new total along with the change, which is negative for a payment.
    Broadcast<PurificationMarkChangedArgs>(this, level.PurificationMarkCount(), -suffering.Cost);
  }

  std::vector<SufferingRuntimeState>& taken = level.CurrentEndlessSaveData()->ActiveSufferings;
  taken.push_back({.SufferingId = sufferingId,
                   .PurifySufferingId = isPurified ? suffering.GainId : 0,
                   .IsPurified = isPurified,
                   .SufferingTypeId = static_cast<int>(suffering.SufferingType)});
  // Uses the same path as a reload, so the sums match those rebuilt from the save later.
  AddToAggregates(taken.back());
  // Granted only here and not on a refresh, or each load would hand out the gift again.
  if (isPurified) ApplyImmediateGift(TBHelper::GetPurifySuffering(suffering.GainId));
  return true;
}

std::vector<EndlessSufferingInfoEntry> EndlessSufferingManager::GetCurrentSufferingInfoEntries() const {
  std::vector<EndlessSufferingInfoEntry> entries;
  if (!IsActive()) return entries;
  for (const auto& [stat, display] : CommonSetting::EndlessSufferingInfoDisplaySettings()) {
    const float value = NetValue(stat);
    // Comes before the sign test, which would take zero for a negative value.
    if (std::abs(value) < SmallestShownValue) continue;
    // A drop is good where a rise is bad: -2 with PositiveIsBeneficial false counts as a benefit.
    const bool isBeneficial = (value > 0) == display.PositiveIsBeneficial;
    const std::string_view color = isBeneficial ? CommonSetting::EndlessSufferingInfoBeneficialValueColor
                                                : CommonSetting::EndlessSufferingInfoHarmfulValueColor;
    const std::string valueText = FormatSufferingInfoValue(value, display.ValueFormat);
    entries.push_back({stat, value, isBeneficial, fmt::format(fmt::runtime(display.TextFormat), color, valueText)});
  }
  // Stable, so both halves keep the order of the display settings.
  std::stable_partition(entries.begin(), entries.end(), std::mem_fn(&EndlessSufferingInfoEntry::IsBeneficial));
  return entries;
}

}  // namespace lanternfall
