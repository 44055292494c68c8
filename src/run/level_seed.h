#pragma once

#include <cstdint>
#include <initializer_list>

namespace lanternfall {

// What a seeded stream is for. The numbers are folded into seeds, so saved runs depend on them.
enum class LevelSeedUsage {
  NewRouteMap = 1,
  ShopEntry = 2,
  ChestEntry = 3,
  SpoilsEntry = 4,
  BuffEntry = 5,
  InitialRewardEntry = 6,
  SpoilsPostProcess = 7,
  NewRouteBattleDifficulty = 8,
  ShopReplacement = 9,
  LightSpoilsProcess = 10,
  NewRouteInfoReveal = 11,
  ExtraRewardEliteNode = 12,
  SpoilRelicUpgrade = 13,
  BattleBuffEffect = 14,
  EventEntry = 15,
  EventOption = 16,
  EventEffect = 17,
  ShopSlotExpansion = 18,
  ItemNewRouteInfoReveal = 19,
  ItemCopyConsumable = 20,
  EndlessSufferingGroup = 21,
  EndlessTrialSlot = 22,
  EndlessBoss = 23,
  DoubleSpoilsAd = 24,
};

// Folds more values into a seed, wrapping round at 32 bits.
constexpr int ExtendSeed(int seed, std::initializer_list<int> values) {
  auto hash = static_cast<uint32_t>(seed);
  for (const int value : values) hash = hash * 31 + static_cast<uint32_t>(value);
  return static_cast<int>(hash);
}

constexpr int BuildSeed(std::initializer_list<int> values) { return ExtendSeed(17, values); }

}  // namespace lanternfall
