#pragma once

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "data/save/save_checks.h"
#include "data/save/save_codec.h"
#include "data/tables/tb_manager.h"
#include "engine/core/callback.h"
#include "engine/core/files.h"

namespace lanternfall {

// Where one record lives. Its name is also its key inside the file.
struct SaveFile {
  std::string Path() const { return Folder + "/" + Name + ".es3"; }

  std::string Folder;
  std::string Name;
};

// Reads and writes record files without ever throwing, since a save may come halfway through a win.
// A file that cannot be read is moved aside, never overwritten or deleted.
class SaveStore {
 public:
  using TipPresenter = Callback<const std::string&>;

  explicit SaveStore(TipPresenter showTip) : _showTip(std::move(showTip)) {}

  // Nothing if the file is missing or unreadable, or holds a run that makes no sense.
  template <class Record>
  std::optional<Record> Read(const SaveFile& file) {
    try {
      if (!Exists(file)) return std::nullopt;
      Record record = SaveCodec<Record>::Decode(Files::Current().Read(file.Path()), file.Name);
      // Without the tables every save would look damaged, and the game stops at launch anyway.
      if (TBManager::Tables()) CheckLoadedRecord(record);
      _unreadablePaths.erase(file.Path());
      return record;
    } catch (const std::exception& failure) {
      OnUnreadable(file, failure);
      return std::nullopt;
    }
  }

  // A failure keeps the old file, tells the player and returns false.
  template <class Record>
  bool Write(const SaveFile& file, const Record& record) {
    try {
      MoveAsideIfUnreadable(file);
      Files::Current().WriteAtomically(file.Path(), SaveCodec<Record>::Encode(record, file.Name));
      return true;
    } catch (const std::exception& failure) {
      OnWriteFailed(file, failure);
      return false;
    }
  }

  void Delete(const SaveFile& file);
  static bool Exists(const SaveFile& file);
  // At this launch or an earlier one.
  bool WasEverUnreadable(const SaveFile& file) const;

 private:
  static std::string AsidePath(const SaveFile& file, int number);
  void OnWriteFailed(const SaveFile& file, const std::exception& failure) const;
  void OnUnreadable(const SaveFile& file, const std::exception& failure);
  void MoveAsideIfUnreadable(const SaveFile& file);

  TipPresenter _showTip;
  // Unreadable files that are still in place, because moving them failed too.
  std::set<std::string> _unreadablePaths;
};

}  // namespace lanternfall
