/*
 * Applies a level's gains or losses to the spoils in place, adding or removing at most one entry
 * per call.
 */
#include "effects/light/light_levels.h"

#include "effects/light/light_spoils_utility.h"
#include "framework/random/seeded_random.h"

namespace lanternfall {

void DarkLightLevel::ModifySpoils(std::vector<SpoilEntry>& spoils, int /*mapFloor*/, SeededRandom& random) {
  LightSpoilsUtility::ScaleCurrency(spoils, _losses.CurrencyMultiplier);
  // A removed consumable ends the method, so a relic is at risk only when no consumable was lost.
  if (LightSpoilsUtility::TryRemoveOneByType(spoils, ItemType::Consumable, _losses.RemoveConsumableChance, random))
    return;
  LightSpoilsUtility::TryRemoveOneByType(spoils, ItemType::Relic, _losses.RemoveRelicChance, random);
}

void LightLevel_80_100::ModifySpoils(std::vector<SpoilEntry>& spoils, int mapFloor, SeededRandom& random) {
  const float relicRoll = random.RandomFloat(0, 1);
  // A relic roll that succeeds but finds no relic to add still goes on to the consumable roll.
  if (relicRoll < ExtraRelicChance && LightSpoilsUtility::TryAddRandomRelic(spoils, mapFloor, random)) return;
  const float consumableRoll = random.RandomFloat(0, 1);
  if (consumableRoll < ExtraConsumableChance) LightSpoilsUtility::TryAddRandomConsumable(spoils, mapFloor, random);
}

}  // namespace lanternfall
