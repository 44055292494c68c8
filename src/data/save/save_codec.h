#pragma once

#include <string>

namespace lanternfall {

// Turns one of the save records into the text of its file, {"<name>": {"Field": ...}}, and back.
template <class Record>
struct SaveCodec {
  static std::string Encode(const Record& record, const std::string& name);
  // A missing field takes its default. Anything else that is wrong throws.
  static Record Decode(const std::string& text, const std::string& name);
};

}  // namespace lanternfall
