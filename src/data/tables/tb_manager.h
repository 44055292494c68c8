#pragma once

#include <memory>
#include <string>

#include "data/tables/tables.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

struct TableIndexes;

// Loads the configuration tables at start-up. They stay readable, through TBHelper, after it shuts down.
class TBManager final : public SingletonManager<TBManager> {
 public:
  void Initialize() override;

  // What a load checks beyond the form of each file. Tests that load only a few tables check their form alone.
  enum class Check { FormOnly, Content };

  // Replaces the tables. A fault throws TableFormatException and leaves none loaded.
  static void Load(const TableLoader& loader = ReadShippedFile, Check check = Check::FormOnly);
  static std::string ReadShippedFile(const std::string& file);

  // Null before a load and after a failed one.
  static const lanternfall::Tables* Tables();
  // Why the last load failed, or empty. The game cannot run without its tables: the host exits with this.
  static const std::string& LoadError() { return _loadError; }

  // These throw while no tables are loaded.
  static const lanternfall::Tables& LoadedTables();
  static const TableIndexes& Indexes();

 private:
  struct Content;

  static const Content& RequireContent();

  static std::unique_ptr<const Content> _content;
  static inline std::string _loadError;
};

}  // namespace lanternfall
