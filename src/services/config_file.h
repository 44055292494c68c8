#pragma once

#include <string>

#include "data/record_json.h"
#include "engine/resources/resources.h"

namespace lanternfall {

// Reads a JSON resource into a record. The error names the file but never quotes it: it may hold a secret.
template <class Record>
Record ReadConfigFile(const std::string& path, RecordReader::Missing missing) {
  const auto json = RecordJson::parse(Resources::Current().Read(path), nullptr, false);
  try {
    Record record;
    RecordReader(missing).Read(json, record);
    return record;
  } catch (const FieldError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace lanternfall
