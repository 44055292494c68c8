#pragma once

#include <vector>

#include "framework/random/random_stream.h"
#include "run/run_types.h"

namespace lanternfall {

bool HasSupportedEventOption(int eventId);

// The drawn options in draw order, then the event's own exit if it has one.
std::vector<NewRouteEventOptionInfo> DrawEventOptions(int eventId, RandomStream& random);

}  // namespace lanternfall
