#pragma once

#include "effects/relics/purse_relic.h"

namespace lanternfall {

// A heavy purse of coins, paid once.
class Relic_11029 final : public PurseRelic<11029, 50> {};

}  // namespace lanternfall
