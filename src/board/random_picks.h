#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/lists.h"
#include "framework/random/random_utils.h"

namespace lanternfall {

// Up to `count` distinct candidates in the order of their picks, for exactly one draw each.
template <class T>
std::vector<T> PickDistinct(std::vector<T> candidates, int count, RandomStream& random = RandomUtils::Stream()) {
  const int pickCount = std::clamp(count, 0, CountOf(candidates));
  for (int i = 0; i < pickCount; ++i)
    std::swap(candidates[i], candidates[random.RandomInt(i, CountOf(candidates) - 1)]);
  candidates.erase(candidates.begin() + pickCount, candidates.end());
  return candidates;
}

}  // namespace lanternfall
