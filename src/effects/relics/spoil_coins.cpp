/*
 * Counts the coins in a list of spoils and adds more to the first coin entry; a list without one
 * is left unchanged.
 */
#include "effects/relics/spoil_coins.h"

#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "engine/core/math.h"

namespace lanternfall {

bool SpoilCoins::IsCoins(const SpoilEntry& entry) { return entry.ItemId == TBHelper::GetCoinItemId(); }

int SpoilCoins::Total(const std::vector<SpoilEntry>& spoils) {
  int total = 0;
  for (const SpoilEntry& entry : spoils) {
    if (IsCoins(entry)) total += entry.Count;
  }
  return total;
}

int SpoilCoins::ShareOfEach(const std::vector<SpoilEntry>& spoils, float rate) {
  int share = 0;
  for (const SpoilEntry& entry : spoils) {
    // Two entries of 5 at a rate of 0.5 give 2 + 2 = 4, while flooring their sum would give 5.
    if (IsCoins(entry)) share += FloorToInt(rate * static_cast<float>(entry.Count));
  }
  return share;
}

void SpoilCoins::AddToFirst(std::vector<SpoilEntry>& spoils, int coins) {
  if (SpoilEntry* first = FindIf(spoils, IsCoins)) first->Count += coins;
}

}  // namespace lanternfall
