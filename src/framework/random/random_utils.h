#pragma once

#include "engine/core/random.h"
#include "framework/random/random_stream.h"

namespace lanternfall {

// The draws of `RandomStream` for choices that need not repeat. They come from the engine's
// unseeded chance, so a test that seeds the engine fixes them too.
class RandomUtils {
 public:
  static constexpr int DefaultIntTotalWeight = 100;
  static constexpr float DefaultFloatTotalWeight = 1;

  // For code that takes either this or a `SeededRandom`.
  static RandomStream& Stream() {
    static UnseededStream stream;
    return stream;
  }

  // Includes both ends.
  static int RandomInt(int min, int max) { return Stream().RandomInt(min, max); }
  static float RandomFloat(float min, float max) { return Stream().RandomFloat(min, max); }

  static bool ChanceInt(int chance, int total = DefaultIntTotalWeight) { return RandomInt(0, total - 1) < chance; }
  static bool ChanceFloat(float chance, float total = DefaultFloatTotalWeight) {
    return RandomFloat(0, total) < chance;
  }

  static auto RandomIndex(const auto&... args) { return Stream().RandomIndex(args...); }
  static auto WeightedRandomSelect(const auto&... args) { return Stream().WeightedRandomSelect(args...); }
  static auto RandomSelect(const auto&... args) { return Stream().RandomSelect(args...); }
  static void Shuffle(auto& list) { Stream().Shuffle(list); }

 private:
  struct UnseededStream final : RandomStream {
    int NextRaw() override { return Random::Range(0, RawLimit); }
  };
};

}  // namespace lanternfall
