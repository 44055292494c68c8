#pragma once

#include "data/save/run_records.h"

namespace lanternfall {

// The relics' records in the current run. Adding one moves the others, so keep neither across a call.
RelicPersistentState* FindRelicRecord(int relicId);
RelicPersistentState& FindOrAddRelicRecord(int relicId);

}  // namespace lanternfall
