#pragma once

#include "effects/relics/purse_relic.h"

namespace lanternfall {

// A purse of coins, paid once.
class Relic_11028 final : public PurseRelic<11028, 30> {};

}  // namespace lanternfall
