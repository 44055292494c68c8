#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace lanternfall {

// A small, fast generator that gives the same numbers on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : _state(seed) {}

  uint32_t NextBits();
  // From 0 up to but not including 1.
  float Value();
  // From `min` up to but not including `max`; `min` if that range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  uint64_t _state;
};

// The game's unseeded chance. The host seeds it: by luck for a player, by a fixed number for a test.
class Random : public Service<Random> {
 public:
  explicit Random(uint64_t seed) : _game(seed), _cosmetic(~seed) {}

  static float Value() { return Current()._game.Value(); }
  static int Range(int min, int max) { return Current()._game.Range(min, max); }
  static float Range(float min, float max) { return Current()._game.Range(min, max); }

  // For particles, shakes and wobbles, so that changing a look never changes a game.
  static RandomSource& Cosmetic() { return Current()._cosmetic; }

 private:
  RandomSource _game;
  RandomSource _cosmetic;
};

}  // namespace lanternfall
