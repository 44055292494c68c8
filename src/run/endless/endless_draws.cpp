/*
 * Draws endless trials and suffering groups at random, favouring those not yet shown. Each draw
 * first filters its candidates by map, slot or battle measures, then resets the history if it is
 * used up, and finally makes a weighted pick. The caller owns the history in displayedIds and must
 * pass the same list each time for it to have an effect.
 */
#include "run/endless/endless_draws.h"

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "framework/random/random_stream.h"

namespace lanternfall {
namespace {

constexpr float DisplayedWeightShare = 0.05f;
// As a MaxFloor, means that the trial has no upper limit.
constexpr int NoLastMap = -1;

// Takes the bounds in either order and includes both.
bool IsValueBetween(float value, float one, float other) {
  return std::min(one, other) <= value && value <= std::max(one, other);
}

bool IsEndlessTrialAvailableForCurrentMap(const TB_EndlessTrial& trial, int endlessMapId) {
  return trial.MinFloor <= endlessMapId && (trial.MaxFloor == NoLastMap || endlessMapId <= trial.MaxFloor);
}

// The empty case is excluded because all_of is true for an empty list, which would reset the
// history for no reason.
bool HaveAllBeenDisplayed(const std::vector<int>& ids, const std::vector<int>& displayedIds) {
  return !ids.empty() && std::ranges::all_of(ids, [&](int id) { return Contains(displayedIds, id); });
}

// Only the ids in `trackedIds` lose weight, and enter the history.
int DrawFavouringUndisplayed(IntMap weights, const std::vector<int>& trackedIds, std::vector<int>& displayedIds,
                             RandomStream& random) {
  // The map is the function's own copy, so the lowered weights last for this draw only.
  for (const int id : trackedIds) weights[id] = GetEndlessDisplayedWeight(weights[id], Contains(displayedIds, id));
  const int drawnId = random.WeightedRandomSelect(weights);
  // Untracked ids are left out, and the check for duplicates keeps each id in the history once.
  if (Contains(trackedIds, drawnId) && !Contains(displayedIds, drawnId)) displayedIds.push_back(drawnId);
  return drawnId;
}

}  // namespace

// A weight of 100 drops to 5, and one of 10 to the minimum of 1, so a shown entry can still be
// drawn.
int GetEndlessDisplayedWeight(int weight, bool isDisplayed) {
  return isDisplayed ? std::max(RoundToInt(static_cast<float>(weight) * DisplayedWeightShare), 1) : weight;
}

// The more and less conditions are strict, while between includes its bounds: with Param1 at 10, a
// scale of 10 is neither more nor less.
bool IsEndlessSufferingGroupAvailable(const TB_SufferingGroup& group, EliteBattleMeasures measures) {
  const auto mapScale = static_cast<float>(measures.MapScale);
  const auto curseCount = static_cast<float>(measures.CurseCount);
  switch (group.AppearCondition) {
    case SufferingAppearCondition::MoreThanMapScale:
      return mapScale > group.Param1;
    case SufferingAppearCondition::LessThanMapScale:
      return mapScale < group.Param1;
    case SufferingAppearCondition::BetweenMapScale:
      return IsValueBetween(mapScale, group.Param1, group.Param2);
    case SufferingAppearCondition::MoreThanCurseCount:
      return curseCount > group.Param1;
    case SufferingAppearCondition::LessThanCurseCount:
      return curseCount < group.Param1;
    case SufferingAppearCondition::BetweenCurseCount:
      return IsValueBetween(curseCount, group.Param1, group.Param2);
    case SufferingAppearCondition::None:
      break;
  }
  return true;
}

int DrawEndlessTrialId(const std::vector<TB_EndlessTrial>& trials, int slotIndex, int endlessMapId,
                       std::vector<int>& displayedIds, RandomStream& random) {
  IntMap weights;
  for (const TB_EndlessTrial& trial : trials) {
    if (trial.Level == slotIndex && IsEndlessTrialAvailableForCurrentMap(trial, endlessMapId))
      weights[trial.TrialId] = trial.Weight;
  }
  // Only this slot's candidates are forgotten: with candidates 1 and 2, a history of 1, 2, 9
  // becomes 9.
  const std::vector<int> ids = weights.Keys();
  // The other slots keep their history.
  if (HaveAllBeenDisplayed(ids, displayedIds)) std::erase_if(displayedIds, [&](int id) { return Contains(ids, id); });
  return DrawFavouringUndisplayed(weights, ids, displayedIds, random);
}

std::optional<int> DrawSufferingGroupId(const std::vector<TB_SufferingGroup>& groups, EliteBattleMeasures measures,
                                        int excludedGroupId, std::vector<int>& displayedIds, RandomStream& random) {
  IntMap weights;
  std::vector<int> unconditionedIds;
  for (const TB_SufferingGroup& group : groups) {
    // The excluded group is not a candidate at all, so it cannot hold up the reset below.
    if (group.SufferingGroupId == excludedGroupId || !IsEndlessSufferingGroupAvailable(group, measures)) continue;
    weights[group.SufferingGroupId] = group.Weight;
    // Groups with a condition keep their full weight however often they appear.
    if (group.AppearCondition == SufferingAppearCondition::None) unconditionedIds.push_back(group.SufferingGroupId);
  }
  // Clears the whole history, unlike the trial draw. If only groups with conditions are available,
  // the tracked list is empty and the history stays.
  if (weights.empty() || HaveAllBeenDisplayed(unconditionedIds, displayedIds)) displayedIds.clear();
  if (weights.empty()) return std::nullopt;
  return DrawFavouringUndisplayed(weights, unconditionedIds, displayedIds, random);
}

}  // namespace lanternfall
