/*
 * Steps a 64-bit state by a constant and mixes it into 32 bits, which the other methods scale.
 */
#include "engine/core/random.h"

namespace lanternfall {

uint32_t RandomSource::NextBits() {
  _state += 0x9E3779B97F4A7C15;
  uint64_t bits = _state;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomSource::Value() { return static_cast<float>(NextBits() >> 8) / (1 << 24); }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // The product's upper half is the offset: bits of 0x80000000 over a span of 10 give 5.
  return static_cast<int>(min + static_cast<int64_t>(NextBits() * span >> 32));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace lanternfall
