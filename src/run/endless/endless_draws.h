#pragma once

#include <optional>
#include <vector>

#include "data/tables/endless_rows.h"

namespace lanternfall {

class RandomStream;

// What the conditions of a suffering group look at, with the sufferings taken so far.
struct EliteBattleMeasures {
  int MapScale = 0;  // The board's longer side.
  int CurseCount = 0;
};

// What was offered before comes again only rarely.
int GetEndlessDisplayedWeight(int weight, bool isDisplayed);
bool IsEndlessSufferingGroupAvailable(const TB_SufferingGroup& group, EliteBattleMeasures measures);

// Both note their result in `displayedIds`, which starts over once every candidate has been offered.
int DrawEndlessTrialId(const std::vector<TB_EndlessTrial>& trials, int slotIndex, int endlessMapId,
                       std::vector<int>& displayedIds, RandomStream& random);
// Nothing when no group is available. A group with a condition takes no part in the history.
std::optional<int> DrawSufferingGroupId(const std::vector<TB_SufferingGroup>& groups, EliteBattleMeasures measures,
                                        int excludedGroupId, std::vector<int>& displayedIds, RandomStream& random);

}  // namespace lanternfall
