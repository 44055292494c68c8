/*
 * Wraps a record in a one-member JSON object for Encode and unwraps it for Decode, leaving the
 * fields to ToRecordJson and RecordReader.
 */
#include "data/save/save_codec.h"

#include "data/record_json.h"
#include "data/save/account_records.h"
#include "data/save/game_setting_data.h"
#include "data/save/run_records.h"

namespace lanternfall {

template <class Record>
std::string SaveCodec<Record>::Encode(const Record& record, const std::string& name) {
  RecordJson file;
  file[name] = ToRecordJson(record);
  return file.dump();
}

template <class Record>
Record SaveCodec<Record>::Decode(const std::string& text, const std::string& name) {
  const RecordJson file = RecordJson::parse(text);
  Record record;
  // A missing outer name throws in at(), so a file stored under another name is not mistaken for a
  // record of defaults.
  RecordReader(RecordReader::Missing::KeepsDefault).Read(file.at(name), record);
  return record;
}

// The bodies live in this source file, so each record type that is saved needs its own line here
// to link.
template struct SaveCodec<SaveData>;
template struct SaveCodec<EndlessSaveData>;
template struct SaveCodec<AdRunSaveData>;
template struct SaveCodec<GameSaveData>;
template struct SaveCodec<HandbookData>;
template struct SaveCodec<GameSettingData>;

}  // namespace lanternfall
