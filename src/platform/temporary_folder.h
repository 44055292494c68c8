#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace lanternfall {

// A fresh, empty folder that is removed again with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "lanternfall-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + _path);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace lanternfall
