/*
 * Checks how the light level changes the spoils of a battle, and the helpers that add or remove
 * one entry. The changes are random, so averages over many rounds are compared with the expected
 * odds, on a generator with a fixed seed. The helpers draw from the generator they are given and
 * must leave it unmoved when they find nothing to do.
 */
#include "effects/light/light_manager.h"
#include "effects/light/light_spoils_utility.h"
#include "effects_test.h"

namespace lanternfall {
namespace {

using LightTest = EffectsTest;

int CountOfType(const std::vector<SpoilEntry>& spoils, ItemType type) {
  return static_cast<int>(
      std::ranges::count(spoils, type, [](const SpoilEntry& entry) { return TBHelper::GetItemType(entry.ItemId); }));
}

TEST_F(LightTest, EachBandScalesTheCoinsAndChangesAtMostOneEntryAtItsOdds) {
  struct Band {
    std::vector<int> Lights;
    int Coins;
    // Mean change per round in the number of consumables; below zero, entries are lost.
    double ConsumableChange;
    double RelicChange;
  };
  constexpr int Rounds = 4000;
  // In the dark a relic is at risk only if the consumable stayed: 0.5 for the consumable leaves
  // 0.5 * 0.4 = 0.2 for the relic. In bright light the relic comes first, at 0.15, which leaves
  // 0.85 * 0.25 = 0.2125 for a consumable.
  const std::vector<Band> bands{
      {{-1, 0, 19}, 12, -0.5, -0.5 * 0.4},
      {{20, 49}, 18, -0.3, -0.7 * 0.2},
      {{50, 79}, 25, 0, 0},
      {{80, 120}, 25, 0.85 * 0.25, 0.15},
  };
  SeededRandom random(11);
  for (const Band& band : bands) {
    for (const int light : band.Lights) {
      SCOPED_TRACE(light);
      LightManager::Instance().RefreshActiveLight(light);
      double consumables = 0;
      double relics = 0;
      for (int round = 0; round < Rounds; ++round) {
        std::vector<SpoilEntry> spoils{
            {.ItemId = Coin, .Count = 25}, {.ItemId = 12003, .Count = 1}, {.ItemId = 11010, .Count = 1}};
        LightManager::Instance().TriggerModifySpoils(spoils, 1, random);
        ASSERT_EQ(spoils[0].Count, band.Coins);
        ASSERT_NEAR(CountOf(spoils), 3, 1);
        consumables += CountOfType(spoils, ItemType::Consumable) - 1;
        relics += CountOfType(spoils, ItemType::Relic) - 1;
      }
      // At odds of one half the mean of 4000 rounds strays by about 0.008, so 0.025 allows roughly
      // three times that.
      EXPECT_NEAR(consumables / Rounds, band.ConsumableChange, 0.025);
      EXPECT_NEAR(relics / Rounds, band.RelicChange, 0.025);
    }
  }
}

TEST_F(LightTest, FoundRelicsAreNeverHeldExchangedOrRepeatedAndNothingToFindDrawsNothing) {
  const auto pool = TBHelper::GetItemsByTypeForReward(ItemType::Relic, RewardItemSource::Spoils, 1,
                                                      Level().CurrentExperienceLevel(), false);
  GiveRelic(pool[0].ItemId);
  Record().CurrentRunExchangedRelicIds.push_back(pool[1].ItemId);
  std::vector<int> expected;
  for (const ItemWeight& row : std::span(pool).subspan(2)) {
    // The run may hold relics from its start, and those cannot be found either.
    if (!Level().HasItem(row.ItemId)) expected.push_back(row.ItemId);
  }

  SeededRandom random(3);
  std::vector<SpoilEntry> spoils;
  std::vector<int> found;
  // `spoils` keeps growing, so each call has to pass over what earlier calls added. The size check
  // ends the loop should relics repeat.
  while (found.size() < pool.size() && LightSpoilsUtility::TryAddRandomRelic(spoils, 1, random))
    found.push_back(spoils.back().ItemId);
  EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));

  // A copy at the same position: if either refused call drew a number, the next raw values would
  // differ.
  SeededRandom untouched = random;
  EXPECT_FALSE(LightSpoilsUtility::TryAddRandomRelic(spoils, 1, random));
  EXPECT_FALSE(LightSpoilsUtility::TryRemoveOneByType(spoils, ItemType::Consumable, 1, random));
  EXPECT_EQ(random.NextRaw(), untouched.NextRaw());
}

}  // namespace
}  // namespace lanternfall
