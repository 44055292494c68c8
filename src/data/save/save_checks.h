#pragma once

#include "data/save/account_records.h"
#include "data/save/game_setting_data.h"
#include "data/save/run_records.h"

namespace lanternfall {

// A file can parse and still hold nonsense. Every record passes through here as it is read, so that the rest of the
// game can trust it. What needs the route map is set right when the run is continued.

// A run that the tables cannot account for throws, and is then treated like any unreadable file.
void CheckLoadedRecord(SaveData& run);
void CheckLoadedRecord(EndlessSaveData& run);

// These are never given up over one value: it is brought back into its range.
void CheckLoadedRecord(AdRunSaveData& ads);
void CheckLoadedRecord(GameSaveData& account);
void CheckLoadedRecord(HandbookData& handbook);
void CheckLoadedRecord(GameSettingData& settings);

}  // namespace lanternfall
