/*
 * Reads the three parameters of an event option as a trade, with what the player gives on one side
 * and what they get on the other. EventTradeAsWritten maps the option type to the two sides and
 * leaves the signs alone. ReadEventTrade builds on it, turns the cost positive and rejects a trade
 * that is not well formed.
 */
#include "run/events/event_trade.h"

#include <cstdlib>

#include "data/tables/tb_helper.h"

namespace lanternfall {

std::optional<EventTrade> EventTradeAsWritten(EventOptionType type, int p1, int p2, int p3) {
  using enum EventResource;
  using Side = EventTrade::Side;
  const auto item = [](int itemId, int count = 1) { return Side{Item, count, itemId}; };
  // Coins are an item with an id of their own, so they need no resource kind.
  const auto coins = [&](int count) { return item(TBHelper::GetCoinItemId(), count); };
  const auto trade = [](Side cost, Side gain) { return EventTrade{cost, gain}; };
  // The cost keeps its defaults, no resource and an amount of 1, which lets a gift pass
  // IsWellFormed.
  const auto gift = [](Side gain) { return EventTrade{.Gain = gain}; };

  // clang-format off
  switch (type) {
    case EventOptionType::ExchangeRelicForRelic: return trade({ExchangedRelic, 1, p1}, item(p2));
    // Parameters of 11, -2 and 31 cost 2 of item 11, once ReadEventTrade has dropped the sign, and
    // give 1 of item 31.
    case EventOptionType::ExchangeItemForRelic:  return trade(item(p1, p2), item(p3));
    case EventOptionType::GainItem:              return gift(item(p1, p2));
    case EventOptionType::GainRelic:             return gift(item(p1));
    case EventOptionType::IncreaseMaxHp:         return gift({MaxHp, p1});
    case EventOptionType::GainGold:              return gift(coins(p1));
    // Uses no parameter: the amount stays at its default of 1.
    case EventOptionType::UpgradeRandomRelic:    return gift({RelicUpgrade});
    case EventOptionType::RecoverHp:             return gift({Hp, p1});
    case EventOptionType::LoseItemGainGold:      return trade(item(p1, p2), coins(p3));
    case EventOptionType::LoseHpGainRelic:       return trade({Hp, p1}, item(p2));
    case EventOptionType::SpendGoldGetRelic:     return trade(coins(p1), item(p2));
    case EventOptionType::ShieldToGold:          return trade({Shield, p1}, coins(p2));
    case EventOptionType::GainBlueHp:            return gift({BlueHp, p1});
    case EventOptionType::RecoverLight:          return gift({Light, p1});
    case EventOptionType::LoseLightForLightMax:  return trade({Light, p1}, {MaxLight, p2});
    case EventOptionType::LoseHpIncreaseMaxHp:   return trade({Hp, p1}, {MaxHp, p2});
    case EventOptionType::GainShield:            return gift({Shield, p1});
    case EventOptionType::LoseLightGainGold:     return trade({Light, p1}, coins(p2));
    case EventOptionType::LoseBlueHpGainRelic:   return trade({BlueHp, p1}, item(p2));
    case EventOptionType::LoseMaxHpGainRelic:    return trade({MaxHp, p1}, item(p2));
    case EventOptionType::LoseMaxHpGainItem:     return trade({MaxHp, p1}, item(p2, p3));
    case EventOptionType::LoseMaxHpGainLight:    return trade({MaxHp, p1}, {Light, p2});
    case EventOptionType::LoseBlueHpGainCold:    return trade({BlueHp, p1}, coins(p2));
    case EventOptionType::LoseRelicGainCold:     return trade({ExchangedRelic, 1, p1}, coins(p2));
    case EventOptionType::IsExitOption:          break;
  }
  // clang-format on
  return std::nullopt;
}

namespace {

bool IsWellFormed(const EventTrade::Side& side) {
  // Only these two resources need an item id. For the others it stays 0, which is no reason to
  // reject them.
  const bool namesItem = side.Resource == EventResource::Item || side.Resource == EventResource::ExchangedRelic;
  return side.Amount > 0 && (!namesItem || side.ItemId > 0);
}

}  // namespace

std::optional<EventTrade> ReadEventTrade(EventOptionType type, int param1, int param2, int param3) {
  std::optional<EventTrade> trade = EventTradeAsWritten(type, param1, param2, param3);
  if (!trade) return std::nullopt;
  trade->Cost.Amount = std::abs(trade->Cost.Amount);  // The tables write costs as negative numbers.
  // Only the cost had its sign removed, so a gain written as a negative number is rejected here,
  // as is an amount of 0 on either side.
  if (!IsWellFormed(trade->Cost) || !IsWellFormed(trade->Gain)) return std::nullopt;
  return trade;
}

}  // namespace lanternfall
