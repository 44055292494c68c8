/*
 * Turns the integers of NextRaw into numbers in a range, weighted picks and uniform picks. Draws
 * pass through NextUnit, or through two raw values in NextInt when the range is very wide. The
 * methods that return several indices first ask ForegoneIndices whether the outcome is already
 * fixed, and draw only if it is not. A seeded stream depends on how many draws were taken before,
 * so these shortcuts and the order of draws are part of the result.
 */
#include "framework/random/random_stream.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <type_traits>

namespace lanternfall {
namespace {

int TotalWeight(std::span<const int> chances) {
  int total = 0;
  for (const int chance : chances) {
    if (__builtin_add_overflow(total, chance, &total)) throw std::overflow_error("The weights add up to too much");
  }
  return total;
}

float TotalWeight(std::span<const float> chances) {
  // Summed in double and rounded once, so small weights are not lost at every addition.
  return static_cast<float>(std::accumulate(chances.begin(), chances.end(), 0.0));
}

std::vector<int> AllIndices(int size) {
  std::vector<int> indices(size);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

// The picks that leave nothing to chance take no draw, except that a single pick always draws.
std::optional<std::vector<int>> ForegoneIndices(int size, int count, bool repeatable) {
  if (count <= 0 || size == 0) return std::vector<int>();
  if (count == 1) return std::nullopt;
  if (repeatable && size == 1) return std::vector<int>(count, 0);
  // Gives each index once, in order and unshuffled, so the result can be shorter than asked: size
  // 3 and count 5 give 0, 1, 2.
  if (!repeatable && count >= size) return AllIndices(size);
  return std::nullopt;
}

}  // namespace

double RandomStream::NextUnit() {
  // A division would differ in the last bit.
  constexpr double Reciprocal = 1.0 / RawLimit;
  return NextRaw() * Reciprocal;
}

int RandomStream::NextInt(int min, int max) {
  if (min > max) throw std::invalid_argument("A random range ends below its start");
  // Taken in 64 bits because the distance between two ints can exceed an int: from -2000000000 to
  // 2000000000 it is 4000000000.
  const int64_t range = int64_t{max} - min;
  double unit = 0;
  if (range <= RawLimit) {
    unit = NextUnit();
  } else {
    const int magnitude = NextRaw();
    const bool isNegative = NextRaw() % 2 == 0;
    // The signed value runs from -(RawLimit - 1) to RawLimit - 1. The shift makes its lowest value
    // 0, and the divisor is one more than its highest, so the unit stays below 1.
    unit = ((isNegative ? -magnitude : magnitude) + (RawLimit - 1.0)) / (2.0 * RawLimit - 1);
  }
  return static_cast<int>(min + static_cast<int64_t>(unit * static_cast<double>(range)));
}

// RandomInt(1, 6) asks for 1 up to but not including 7, so a unit of 0.5 gives 1 + 3 = 4.
int RandomStream::RandomInt(int min, int max) { return NextInt(min, static_cast<int>(int64_t{max} + 1)); }

float RandomStream::RandomFloat(float min, float max) {
  const float span = max - min;
  return static_cast<float>(NextUnit() * span + min);
}

template <class Weight>
int RandomStream::WeightedIndex(std::span<const Weight> chances, Weight total) {
  Weight rest;
  if constexpr (std::is_integral_v<Weight>) {
    rest = NextInt(0, total);
  } else {
    rest = RandomFloat(0, total);
  }
  // Walks the weights, taking each off the rest until one exceeds it. With weights 1, 3, 6 and a
  // rest of 5, the rest falls to 4, then 1, and index 2 is hit. A weight of zero is passed over.
  for (int i = 0; i < CountOf(chances); ++i) {
    if (rest < chances[i]) return i;
    rest -= chances[i];
  }
  return CountOf(chances) - 1;
}

template <class Weight>
std::vector<int> RandomStream::WeightedIndices(std::span<const Weight> chances, int count, bool repeatable) {
  if (auto foregone = ForegoneIndices(CountOf(chances), count, repeatable)) return *foregone;

  Weight total = TotalWeight(chances);
  std::vector<Weight> remaining(chances.begin(), chances.end());
  std::vector<int> picks(count);
  for (int& pick : picks) {
    pick = WeightedIndex<Weight>(remaining, total);
    // Zeroing the weight keeps the other indices in place. After index 2 of 1, 3, 6 is taken, the
    // weights are 1, 3, 0 and the total is 4.
    if (!repeatable) total -= std::exchange(remaining[pick], 0);
  }
  return picks;
}

int RandomStream::RandomIndex(std::span<const int> chances) { return WeightedIndex(chances, TotalWeight(chances)); }

int RandomStream::RandomIndex(std::span<const float> chances) { return WeightedIndex(chances, TotalWeight(chances)); }

std::vector<int> RandomStream::RandomIndex(std::span<const int> chances, int count, bool repeatable) {
  return WeightedIndices(chances, count, repeatable);
}

std::vector<int> RandomStream::RandomIndex(std::span<const float> chances, int count, bool repeatable) {
  return WeightedIndices(chances, count, repeatable);
}

std::vector<int> RandomStream::UniformIndices(int size, int count, bool repeatable) {
  if (auto foregone = ForegoneIndices(size, count, repeatable)) return *foregone;

  std::vector<int> remaining = AllIndices(size);
  std::vector<int> picks(count);
  for (int& pick : picks) {
    const auto drawn = remaining.begin() + RandomInt(0, CountOf(remaining) - 1);
    pick = *drawn;
    // Erasing keeps the rest in ascending order, which decides what later draws mean: from 0, 1,
    // 2, 3, drawing position 1 twice gives 1 and then 2.
    if (!repeatable) remaining.erase(drawn);
  }
  return picks;
}

}  // namespace lanternfall
