#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace lanternfall {

// The player's own files, by paths inside the data directory such as "Saves/Save1.es3".
// An operation that fails throws, saying what it tried and why it could not.
class Files : public Service<Files> {
 public:
  virtual ~Files() = default;

  virtual bool Exists(const std::string& path) const = 0;
  virtual std::string Read(const std::string& path) const = 0;
  // Makes the folders on the way, and returns once the bytes are on the disk.
  virtual void WriteAndSync(const std::string& path, std::string_view bytes) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A missing file is no failure.
  virtual void Delete(const std::string& path) = 0;

  // Whatever happens, the file is afterwards either the old one or the new one.
  void WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    WriteAndSync(temporary, bytes);
    Rename(temporary, path);
  }
};

}  // namespace lanternfall
