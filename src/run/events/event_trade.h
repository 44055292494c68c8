#pragma once

#include <optional>

#include "data/tables/event_rows.h"

namespace lanternfall {

enum class EventResource {
  None,
  Item,            // Coins, consumables and relics.
  ExchangedRelic,  // A relic given away for the rest of the run.
  Hp,
  MaxHp,
  Shield,
  BlueHp,
  Light,
  MaxLight,
  RelicUpgrade,
};

// What an event option takes and what it gives.
struct EventTrade {
  struct Side {
    EventResource Resource = EventResource::None;
    int Amount = 1;
    int ItemId = 0;
  };

  Side Cost;
  Side Gain;
};

// The parameters as they stand, costs negative. Nothing for a type that is no trade.
std::optional<EventTrade> EventTradeAsWritten(EventOptionType type, int p1, int p2, int p3);
// Nothing for a type that is no trade, and for parameters that name no item or no amount.
std::optional<EventTrade> ReadEventTrade(EventOptionType type, int param1, int param2, int param3);

}  // namespace lanternfall
