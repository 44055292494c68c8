/*
 * Keeps the table rows and the indexes built from them in one constant object that is replaced as
 * a whole. Load builds it through the given loader, and Initialize does so from the shipped files
 * with the content check. The accessors then read it through RequireContent, which throws while it
 * is absent, whereas Tables answers null.
 */
#include "data/tables/tb_manager.h"

#include <stdexcept>

#include "data/tables/table_checks.h"
#include "data/tables/table_indexes.h"
#include "engine/resources/resources.h"

namespace lanternfall {

struct TBManager::Content {
  Content(const TableLoader& loader, Check check) : Rows(Tables::Load(loader)), Indexes(Rows) {
    if (check == Check::Content) CheckTableContent(Rows);
  }

  // Must stay declared before Indexes: members are built in this order, and Indexes is built from
  // Rows.
  lanternfall::Tables Rows;
  TableIndexes Indexes;
};

std::unique_ptr<const TBManager::Content> TBManager::_content;

void TBManager::Initialize() {
  SingletonManager::Initialize();
  // The game reads its tables only as it plays, so whatever it could not use must stop it now.
  Load(ReadShippedFile, Check::Content);
}

void TBManager::Load(const TableLoader& loader, Check check) {
  // The old tables go first, so a failed load leaves none. References and pointers into them end
  // here.
  _content.reset();
  _loadError.clear();
  try {
    _content = std::make_unique<const Content>(loader, check);
  } catch (const TableFormatException& error) {
    _loadError = error.what();
    throw;
  }
}

std::string TBManager::ReadShippedFile(const std::string& file) {
  // The name comes without folder or extension: "abc" reads "Tables/abc.json".
  return Resources::Current().Read("Tables/" + file + ".json");
}

const Tables* TBManager::Tables() { return _content ? &_content->Rows : nullptr; }

const Tables& TBManager::LoadedTables() { return RequireContent().Rows; }

const TableIndexes& TBManager::Indexes() { return RequireContent().Indexes; }

const TBManager::Content& TBManager::RequireContent() {
  if (!_content) throw std::logic_error("配置表尚未加载");
  return *_content;
}

}  // namespace lanternfall
