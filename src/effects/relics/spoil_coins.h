#pragma once

#include <vector>

#include "data/save/run_records.h"

namespace lanternfall {

// Reads and raises the coins in a list of spoils.
class SpoilCoins {
 public:
  SpoilCoins() = delete;

  static bool IsCoins(const SpoilEntry& entry);
  static int Total(const std::vector<SpoilEntry>& spoils);
  // Each entry's share is rounded down by itself.
  static int ShareOfEach(const std::vector<SpoilEntry>& spoils, float rate);
  static void AddToFirst(std::vector<SpoilEntry>& spoils, int coins);
};

}  // namespace lanternfall
