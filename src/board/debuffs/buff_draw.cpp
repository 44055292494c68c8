/*
 * Draws debuffs one at a time through two weighted rolls on a borrowed stream: first a tier, then
 * an id among the candidates left in it. Each pick is recorded and the ids it blocks join the
 * excluded set, so the pool shrinks from call to call. Repeating a draw takes the same stream
 * state and the same sequence of calls.
 */
#include "board/debuffs/buff_draw.h"

#include <algorithm>

#include "board/debuffs/buff_factory.h"
#include "engine/core/lists.h"
#include "framework/random/seeded_random.h"

namespace lanternfall {

BuffDraw::BuffDraw(SeededRandom& random, int bossId, int difficultyLevel)
    : _random(&random), _difficultyLevel(difficultyLevel) {
  // Without a boss the blocked set starts empty and the table is not asked.
  if (bossId <= 0) return;
  for (const int buffId : TBHelper::GetBossBlockedBuffIds(bossId)) _blocked.insert(buffId);
}

bool BuffDraw::PickNext(const IntMap& tierWeights) {
  const int tier = _random->WeightedRandomSelect(tierWeights);
  std::optional<int> pick = TryPickFrom(TBHelper::GetBuffIdsByDifficulty(tier));
  // The whole list passes through the same filters as the tier did. An empty pool returns before
  // the roll, so a spent tier costs the stream nothing.
  if (!pick) pick = TryPickFrom(TBHelper::GetBuffIds());
  if (!pick) return false;

  _picks.push_back(*pick);
  for (const int buffId : TBHelper::GetBuffBlockedBuffIds(*pick)) _blocked.insert(buffId);
  return true;
}

std::optional<int> BuffDraw::TryPickFrom(const std::vector<int>& buffIds) {
  const IntMap candidates = BuildWeightedCandidates(buffIds);
  if (candidates.empty()) return std::nullopt;
  return _random->WeightedRandomSelect(candidates);
}

IntMap BuffDraw::BuildWeightedCandidates(const std::vector<int>& buffIds) const {
  IntMap candidates;
  for (const int buffId : buffIds) {
    if (Contains(_picks, buffId) || _blocked.contains(buffId) || !BuffFactory::IsRegistered(buffId)) continue;
    if (IsBuffUnlocked(buffId) && !IsBlockedBySelectedBuff(buffId))
      candidates[buffId] = TBHelper::GetBuffWeight(buffId);
  }
  return candidates;
}

bool BuffDraw::IsBuffUnlocked(int buffId) const {
  return _difficultyLevel >= TBHelper::GetBuffUnlockDifficulty(buffId);
}

// The table may state a block on either side only.
bool BuffDraw::IsBlockedBySelectedBuff(int buffId) const {
  // Reads the candidate's own row; the rows of the picks are already covered by `_blocked`.
  return std::ranges::any_of(TBHelper::GetBuffBlockedBuffIds(buffId),
                             [&](int other) { return Contains(_picks, other); });
}

}  // namespace lanternfall
