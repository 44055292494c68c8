#pragma once

#include <string_view>
#include <vector>

#include "framework/random/random_stream.h"
#include "run/run_types.h"

namespace lanternfall {

// Coins, a relic and, if the account has unlocked any, a stack of one consumable.
std::vector<InitialRewardOption> GenerateInitialRewardOptions(int experienceLevel, RandomStream& random);

// The name that analytics events report.
std::string_view InitialRewardTypeName(InitialRewardType type);

}  // namespace lanternfall
