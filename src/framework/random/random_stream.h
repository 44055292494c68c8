#pragma once

#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/math.h"

namespace lanternfall {

template <class T>
concept SizedList = requires(const T& list) {
  std::size(list);
};

// The game's ways of drawing, over any source of raw numbers. A continued run is rebuilt from its
// seeds, so neither a result nor the number of draws that it takes may ever change.
class RandomStream {
 public:
  static constexpr int RawLimit = std::numeric_limits<int>::max();

  virtual ~RandomStream() = default;

  // From 0 up to but not including `RawLimit`.
  virtual int NextRaw() = 0;
  // From 0 up to but not including 1.
  double NextUnit();
  // Excludes `max`. An empty range gives `min` and still draws; a reversed one throws.
  int NextInt(int min, int max);

  // Includes both ends.
  int RandomInt(int min, int max);
  int RandomInt(std::pair<int, int> range) { return RandomInt(range.first, range.second); }
  float RandomFloat(float min, float max);
  float RandomFloat(Vector2 range) { return RandomFloat(range.x, range.y); }

  // Always one draw. The last index if no weight is hit, so -1 for an empty list.
  int RandomIndex(std::span<const int> chances);
  int RandomIndex(std::span<const float> chances);
  // Without repeats, the last index can still come several times once the weights are used up.
  std::vector<int> RandomIndex(std::span<const int> chances, int count, bool repeatable = true);
  std::vector<int> RandomIndex(std::span<const float> chances, int count, bool repeatable = true);

  template <class Items, SizedList Chances>
  auto WeightedRandomSelect(const Items& items, const Chances& chances) {
    return ItemAt(items, RandomIndex(chances));
  }

  template <class Items, SizedList Chances>
  auto WeightedRandomSelect(const Items& items, const Chances& chances, int count, bool repeatable) {
    std::vector<decltype(ItemAt(items, 0))> picks;
    for (const int index : RandomIndex(chances, count, repeatable)) picks.push_back(ItemAt(items, index));
    return picks;
  }

  // Options are pairs of item and weight, in a vector or an `OrderedMap`.
  template <class Options>
  auto WeightedRandomSelect(const Options& options) {
    const auto [items, chances] = Split(options);
    return WeightedRandomSelect(items, chances);
  }

  template <class Options>
  auto WeightedRandomSelect(const Options& options, int count, bool repeatable = true) {
    const auto [items, chances] = Split(options);
    return WeightedRandomSelect(items, chances, count, repeatable);
  }

  template <class Options>
  auto RandomSelect(const Options& options) {
    return ItemAt(options, RandomInt(0, CountOf(options) - 1));
  }

  template <class Options>
  auto RandomSelect(const Options& options, int count, bool repeatable = true) {
    std::vector<decltype(ItemAt(options, 0))> picks;
    for (const int index : UniformIndices(CountOf(options), count, repeatable)) picks.push_back(ItemAt(options, index));
    return picks;
  }

  template <class List>
  void Shuffle(List& list) {
    const int last = CountOf(list) - 1;
    for (int i = 0; i < last; ++i) std::swap(list[i], list[RandomInt(i, last)]);
  }

 private:
  template <class Items>
  static auto ItemAt(const Items& items, int index) {
    if (index < 0 || index >= CountOf(items)) throw std::out_of_range("There is no such item to draw");
    return *std::next(std::begin(items), index);
  }

  template <class Options>
  static auto Split(const Options& options) {
    using Option = decltype(ItemAt(options, 0));
    std::pair<std::vector<typename Option::first_type>, std::vector<typename Option::second_type>> lists;
    for (const auto& [item, chance] : options) {
      lists.first.push_back(item);
      lists.second.push_back(chance);
    }
    return lists;
  }

  template <class Weight>
  int WeightedIndex(std::span<const Weight> chances, Weight total);
  template <class Weight>
  std::vector<int> WeightedIndices(std::span<const Weight> chances, int count, bool repeatable);
  std::vector<int> UniformIndices(int size, int count, bool repeatable);
};

}  // namespace lanternfall
