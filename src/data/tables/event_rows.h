#pragma once

#include <string>
#include <vector>

#include "data/fields.h"
#include "data/tables/table.h"

namespace lanternfall {

// One field a line.
// clang-format off

// When an event can be offered. The notes give the parameters where there are several.
enum class EventAppearCondition {
  None = 0,
  HasRelic = 1,  // any of the three
  HasEnoughItem = 2,  // item, count
  HasEnoughCoin = 3,
  HasEnoughHp = 4,
  HasEnoughShield = 5,
  HasEnoughBlueHp = 6,
  HasEnoughMaxHp = 7,
  NoRelic = 8,  // none of the three
};

// What choosing an option does. The parameters give the cost first, then the gain. A cost counts by
// its absolute value and is written negative, which the event screen shows in red.
enum class EventOptionType {
  ExchangeRelicForRelic = 0,  // old relic, new relic
  ExchangeItemForRelic = 1,  // item, count, relic
  GainItem = 2,  // item, count
  GainRelic = 3,
  IncreaseMaxHp = 4,
  GainGold = 5,
  UpgradeRandomRelic = 6,
  RecoverHp = 7,
  LoseItemGainGold = 8,  // item, count, coins
  LoseHpGainRelic = 9,
  SpendGoldGetRelic = 10,
  ShieldToGold = 11,
  GainBlueHp = 12,
  RecoverLight = 13,
  LoseLightForLightMax = 14,
  LoseHpIncreaseMaxHp = 15,
  GainShield = 16,
  LoseLightGainGold = 17,
  LoseBlueHpGainRelic = 18,
  LoseMaxHpGainRelic = 19,
  LoseMaxHpGainItem = 20,  // maximum health, item, count
  LoseMaxHpGainLight = 21,
  LoseBlueHpGainCold = 22,  // gives coins
  LoseRelicGainCold = 23,  // gives coins
  IsExitOption = 99,
};

// A scene on an event node. Ids start at 13001, which tells them from items in a level's rewards.
struct TB_Event {
  LF_FIELDS(
      (int, EventId),
      (std::string, Titile),
      (std::string, Desc),
      (int, MinMapFloor),
      (int, MaxMapFloor),  // endless runs ignore it
      (int, OptionGroupId),
      (int, OptionCount),  // offered besides the exit
      (int, Weight),
      (EventAppearCondition, AppearCondition),
      (float, Param1),
      (float, Param2),
      (float, Param3),
      (int, UnlockLevel),
      (bool, EnterEndlessMode))  // also offered in endless runs

  static constexpr const char* File = "tbevent";
  static constexpr const char* KeyName = "EventId";
  int Key() const { return EventId; }
};
using TBEvent = KeyTable<TB_Event>;

struct TB_EventOption {
  LF_FIELDS(
      (int, OptionGroupId),
      (int, OptionIndex),
      (int, Weight),
      (std::string, Text),
      (std::string, EffectText),
      (std::string, SelectedDesc),  // shown once it is chosen
      (EventOptionType, OptionType),
      (float, Param1),
      (float, Param2),
      (float, Param3))

  static constexpr const char* File = "tbeventoption";
  static constexpr const char* KeyName = "OptionGroupId, OptionIndex";
  KeyPair Key() const { return {OptionGroupId, OptionIndex}; }
};
using TBEventOption = UnionKeyTable<TB_EventOption>;

// clang-format on

}  // namespace lanternfall
