/*
 * Defines the messages that report changes to the player's resources and items: the types without
 * fields say only that something changed, so the new value has to be read elsewhere, while the
 * rest carry their numbers and list them through `Fields()`.
 */
#pragma once

#include "framework/events/event_args.h"

namespace lanternfall {

struct PlayerBlueHpChangedArgs final : GenericEventArgs<PlayerBlueHpChangedArgs> {};

// Health or maximum health changed.
struct PlayerHpChangedArgs final : GenericEventArgs<PlayerHpChangedArgs> {};

// `Amount` is negative for a loss.
struct PlayerItemChangedArgs final : GenericEventArgs<PlayerItemChangedArgs> {
  int ItemId = 0;
  int Amount = 0;
  int NewTotal = 0;

  // The amount and the total are both int, so swapping them here would still compile and silently
  // exchange the two values.
  auto Fields() { return std::tie(ItemId, Amount, NewTotal); }
};

// A change of 0 asks for a plain redraw.
struct PlayerLightChangedArgs final : GenericEventArgs<PlayerLightChangedArgs> {
  int CurrentLightValue = 0;
  int ChangedAmount = 0;

  auto Fields() { return std::tie(CurrentLightValue, ChangedAmount); }
};

struct PlayerShieldChangedArgs final : GenericEventArgs<PlayerShieldChangedArgs> {};

struct ItemCoinGainedArgs final : GenericEventArgs<ItemCoinGainedArgs> {
  int ItemId = 0;
  int CoinCount = 0;

  auto Fields() { return std::tie(ItemId, CoinCount); }
};

struct ItemDowngradeChangedArgs final : GenericEventArgs<ItemDowngradeChangedArgs> {
  int ItemId = 0;
  bool IsDowngraded = false;

  auto Fields() { return std::tie(ItemId, IsDowngraded); }
};

}  // namespace lanternfall
