/*
 * Fills a table from the seed, mixes it in several passes, then makes each draw by subtracting one
 * entry from another and storing the result back for later draws.
 */
#include "framework/random/seeded_random.h"

#include <cstdint>
#include <cstdlib>

namespace lanternfall {
namespace {

// Wraps in 32 bits, as large seeds make it do, and then lifts a negative result.
int ModularDifference(int a, int b) {
  const auto difference = static_cast<int>(int64_t{a} - b);
  return difference < 0 ? difference + RandomStream::RawLimit : difference;
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
  constexpr int GoldenRatioDigits = 161803398;
  constexpr int WarmUpPasses = 4;
  constexpr int WarmUpOffset = 30;

  // The lowest int has no positive counterpart, so it is treated as RawLimit.
  int previous = GoldenRatioDigits - (seed < -RawLimit ? RawLimit : std::abs(seed));
  int current = 1;
  _table[TableSize] = previous;
  for (int i = 1; i < TableSize; ++i) {
    // 21 and 55 share no factor, so this fills slots 1 to 54 once each.
    _table[Lag * i % TableSize] = current;
    previous = std::exchange(current, ModularDifference(previous, current));
  }
  for (int pass = 0; pass < WarmUpPasses; ++pass) {
    for (int i = 1; i <= TableSize; ++i) {
      _table[i] = ModularDifference(_table[i], _table[1 + (i + WarmUpOffset) % TableSize]);
    }
  }
}

int SeededRandom::NextRaw() {
  _next = _next % TableSize + 1;
  _nextLagged = _nextLagged % TableSize + 1;
  // The cap keeps NextUnit below 1.
  _table[_next] = std::min(ModularDifference(_table[_next], _table[_nextLagged]), RawLimit - 1);
  return _table[_next];
}

}  // namespace lanternfall
