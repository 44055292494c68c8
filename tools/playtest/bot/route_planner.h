#pragma once

#include <optional>

namespace lanternfall {

// The node to tap next on the route map, judged only by what the map shows: a step towards the best
// place that can be reached. None if there is no way on.
std::optional<int> ChooseNextNode();

// Whether the player is hurt enough for a rest to be worth its price, and can pay for one.
bool WantsRest(bool isGoodRest);
// The dearest relic that the player can pay for, else a consumable if coins are to spare.
std::optional<int> ChooseShopGood();
std::optional<int> ChooseRelicToUpgrade();

}  // namespace lanternfall
