#pragma once

#include <vector>

#include "data/item_types.h"
#include "data/save/run_records.h"

namespace lanternfall {

class SeededRandom;
struct ItemWeight;

// The edits that light makes to spoils. One that has nothing to choose from draws nothing.
class LightSpoilsUtility {
 public:
  LightSpoilsUtility() = delete;

  // Rounds down; an entry that reaches 0 stays in the list.
  static void ScaleCurrency(std::vector<SpoilEntry>& spoils, float multiplier);
  static bool TryRemoveOneByType(std::vector<SpoilEntry>& spoils, ItemType itemType, float chance,
                                 SeededRandom& random);
  static void RemoveAllExceptCurrency(std::vector<SpoilEntry>& spoils);

  // Never one that is held, was exchanged away, or is among the spoils already.
  static bool TryAddRandomRelic(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random);
  static bool TryAddRandomConsumable(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random);
  // By the weights as the relics change them.
  static int PickWeightedItem(const std::vector<ItemWeight>& candidates, ItemType itemType, SeededRandom& random);
};

}  // namespace lanternfall
