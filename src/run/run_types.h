#pragma once

#include <string>

#include "data/tables/event_rows.h"

namespace lanternfall {

enum class GameRunMode {
  Normal = 0,
  Endless = 1,
};

enum class InitialRewardType {
  Gold = 1,
  Relic = 2,
  Consumable = 3,
};

// One of the gifts offered at the start of a run.
struct InitialRewardOption {
  InitialRewardType RewardType = InitialRewardType::Gold;
  int ItemId = 0;
  int Count = 0;

  bool operator==(const InitialRewardOption&) const = default;
};

// One choice on the event screen.
struct NewRouteEventOptionInfo {
  int OptionGroupId = 0;
  int OptionIndex = 0;
  EventOptionType OptionType = EventOptionType::IsExitOption;
  std::string Text;
  std::string EffectText;
  float Param1 = 0;
  float Param2 = 0;
  float Param3 = 0;

  // The way out that belongs to no table row.
  static NewRouteEventOptionInfo StandardExit();

  bool operator==(const NewRouteEventOptionInfo&) const = default;
};

// What one finished run added to the account. The seven parts add up to `GainedExp`.
struct ExperienceSettlementResult {
  int BeforeTotalExp = 0;
  int AfterTotalExp = 0;
  int BeforeLevel = 0;
  int AfterLevel = 0;
  int GainedExp = 0;
  int BlueHpExp = 0;
  int ShieldExp = 0;
  int DefeatedCurseExp = 0;
  int CoinExp = 0;
  int HeldRelicExp = 0;
  int ProgressExp = 0;
  int RunCompletedExp = 0;

  bool operator==(const ExperienceSettlementResult&) const = default;
};

}  // namespace lanternfall
