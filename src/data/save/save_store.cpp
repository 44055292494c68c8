/*
 * Keeps a record file that failed to read from being overwritten or deleted. A failed read notes
 * the path and tries to rename the file. If that throws, the path stays noted, and the next write
 * or delete retries first.
 */
#include "data/save/save_store.h"

#include "engine/core/log.h"

namespace lanternfall {

void SaveStore::Delete(const SaveFile& file) {
  try {
    MoveAsideIfUnreadable(file);
    // After a successful move aside nothing is left here to delete.
    if (Exists(file)) Files::Current().Delete(file.Path());
  } catch (const std::exception& failure) {
    OnWriteFailed(file, failure);
  }
}

bool SaveStore::Exists(const SaveFile& file) { return Files::Current().Exists(file.Path()); }

bool SaveStore::WasEverUnreadable(const SaveFile& file) const {
  // The set lasts one launch; the first aside file also reveals earlier ones.
  return _unreadablePaths.contains(file.Path()) || Files::Current().Exists(AsidePath(file, 1));
}

std::string SaveStore::AsidePath(const SaveFile& file, int number) {
  return fmt::format("{}.damaged-{}", file.Path(), number);
}

void SaveStore::OnWriteFailed(const SaveFile& file, const std::exception& failure) const {
  Log::Error("[SaveManager] 无法写入存档 {}：{}", file.Path(), failure.what());
  Guarded([&] { _showTip("存档失败，请检查存储空间"); });
}

void SaveStore::OnUnreadable(const SaveFile& file, const std::exception& failure) {
  Log::Warning("[SaveManager] 无法读取存档 {}，改用默认值：{}", file.Path(), failure.what());
  // Must precede the move, which skips paths not in the set.
  _unreadablePaths.insert(file.Path());
  Guarded([&] { MoveAsideIfUnreadable(file); });
}

void SaveStore::MoveAsideIfUnreadable(const SaveFile& file) {
  if (!_unreadablePaths.contains(file.Path())) return;
  Files& files = Files::Current();
  // With damaged-1 and damaged-2 taken, the file becomes damaged-3.
  int number = 1;
  while (files.Exists(AsidePath(file, number))) ++number;
  if (Exists(file)) files.Rename(file.Path(), AsidePath(file, number));
  // Reached only if the rename did not throw; otherwise Write stops before overwriting.
  _unreadablePaths.erase(file.Path());
}

}  // namespace lanternfall
