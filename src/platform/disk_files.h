/*
 * Implements the engine's file interface on a directory that is fixed at construction. Callers
 * pass relative paths, and each is joined to that directory before the disk is touched.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/files.h"

namespace lanternfall {

// The player's files in a folder of a POSIX file system.
class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::string directory) : _directory(std::move(directory)) {}

  bool Exists(const std::string& path) const override;
  std::string Read(const std::string& path) const override;
  void WriteAndSync(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Delete(const std::string& path) override;

 private:
  // With the directory "saves", the path "a/b" becomes "saves/a/b".
  std::string FullPath(const std::string& path) const { return _directory + "/" + path; }

  std::string _directory;
};

}  // namespace lanternfall
