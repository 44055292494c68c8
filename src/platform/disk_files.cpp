/*
 * Carries out file operations below one folder with C streams and std::filesystem. Reading and
 * writing go through Open, whose handle closes the file however the function is left, exceptions
 * included. Failures surface as std::system_error or its filesystem subclass, except in Exists,
 * which turns them into false.
 */
#include "platform/disk_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace lanternfall {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the reason from errno, so call it right after the step that failed.
[[noreturn]] void ThrowFileError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

OpenFile Open(const std::string& path, const char* mode) {
  OpenFile file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) ThrowFileError("Cannot open " + path);
  return file;
}

}  // namespace

bool DiskFiles::Exists(const std::string& path) const {
  std::error_code ignored;
  return std::filesystem::exists(FullPath(path), ignored);
}

std::string DiskFiles::Read(const std::string& path) const {
  const OpenFile file = Open(FullPath(path), "rb");
  std::string bytes;
  char block[4096];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
  if (std::ferror(file.get())) ThrowFileError("Cannot read " + FullPath(path));
  return bytes;
}

void DiskFiles::WriteAndSync(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = FullPath(path);
  std::filesystem::create_directories(target.parent_path());
  const OpenFile file = Open(target, "wb");
  // fflush hands stdio's buffer to the kernel before fsync sends it to the disk; fsync alone would
  // miss what is still buffered.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0 ||
      fsync(fileno(file.get())) != 0) {
    ThrowFileError("Cannot write " + target.string());
  }
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  std::filesystem::rename(FullPath(from), FullPath(to));
}

// A missing file is no error: remove then returns false, which is dropped.
void DiskFiles::Delete(const std::string& path) { std::filesystem::remove(FullPath(path)); }

}  // namespace lanternfall
