#pragma once

#include <map>
#include <ostream>
#include <string>

#include "framework/random/random_stream.h"

namespace lanternfall {

using DataFolder = std::map<std::string, std::string>;  // Path to bytes.

enum class FileDamage { Cut, FlippedBit, WrongKind, MissingValue, AbsurdValue, UnknownId, SmallValue, Count };

// The file with one thing gone wrong: bytes lost or flipped, or one field or list item given a value that
// it should never hold.
std::string DamageFile(std::string text, FileDamage damage, RandomStream& random);

// The folder with its file at `path` damaged. The mark of a death is no damage that could be told from
// the real thing, and it rightly ends the run, so it is never made.
DataFolder DamageRecord(const DataFolder& sound, const std::string& path, FileDamage damage, RandomStream& random);

struct DamagedRecord {
  const char* Path;
  int Percent;  // Its share of the cases: the runs have by far the most to go wrong.
};

inline void PrintTo(const DamagedRecord& record, std::ostream* out) { *out << record.Path; }

inline constexpr DamagedRecord DamagedRecords[] = {{"Saves/Save1.es3", 30},
                                                   {"Saves/EndlessSaveData.es3", 35},
                                                   {"Saves/GameSaveData.es3", 7},
                                                   {"Saves/NormalAdRunSaveData.es3", 7},
                                                   {"Saves/EndlessAdRunSaveData.es3", 7},
                                                   {"Handbook/Handbook.es3", 7},
                                                   {"Setting/GameSettingData.es3", 7}};

// That record's share of LANTERNFALL_DAMAGED_SAVES, or of `byDefault` cases if it is not set.
int DamagedCaseCount(const DamagedRecord& record, int byDefault);

}  // namespace lanternfall
