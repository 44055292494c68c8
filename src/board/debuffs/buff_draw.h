#pragma once

#include <optional>
#include <set>
#include <vector>

#include "data/tables/tb_helper.h"

namespace lanternfall {

class SeededRandom;

// One battle's draw of debuffs. No debuff comes twice, nor beside one that it blocks or is blocked by.
class BuffDraw {
 public:
  // `bossId` is 0 without a boss. Debuffs that unlock above `difficultyLevel` stay out.
  BuffDraw(SeededRandom& random, int bossId, int difficultyLevel);

  // Picks a tier and then a debuff of it, or of any tier if that one is spent. False if all are.
  bool PickNext(const IntMap& tierWeights);
  const std::vector<int>& Picks() const { return _picks; }

 private:
  std::optional<int> TryPickFrom(const std::vector<int>& buffIds);
  IntMap BuildWeightedCandidates(const std::vector<int>& buffIds) const;
  bool IsBuffUnlocked(int buffId) const;
  bool IsBlockedBySelectedBuff(int buffId) const;

  SeededRandom* _random;
  int _difficultyLevel;
  std::vector<int> _picks;
  std::set<int> _blocked;
};

}  // namespace lanternfall
