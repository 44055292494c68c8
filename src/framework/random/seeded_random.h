#pragma once

#include <array>

#include "framework/random/random_stream.h"

namespace lanternfall {

// A stream whose draws are fixed by its seed, made for one purpose at a time. The generator is
// Knuth's subtractive method; a seed and its negative give the same stream.
class SeededRandom final : public RandomStream {
 public:
  explicit SeededRandom(int seed);

  int NextRaw() override;

 private:
  static constexpr int TableSize = 55;
  static constexpr int Lag = 21;

  std::array<int, TableSize + 1> _table{};  // Counted from 1.
  int _next = 0;
  int _nextLagged = Lag;
};

}  // namespace lanternfall
