#pragma once

#include <string>
#include <variant>

#include "engine/core/ordered_map.h"

namespace lanternfall {

using AnalyticsValue = std::variant<int, std::string>;
// The properties of one analytics event, in the order in which they are sent.
using AnalyticsProperties = OrderedMap<std::string, AnalyticsValue>;

}  // namespace lanternfall
