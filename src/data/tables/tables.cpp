/*
 * Fills each table from the JSON text its loader supplies, and rewraps any failure as a
 * TableFormatException that names the file.
 */
#include "data/tables/tables.h"

#include <fmt/core.h>

#include "data/record_json.h"

namespace lanternfall {
namespace {

// The rows are the elements of an array or the member values of an object. Anything else has none.
template <class Row, class Key>
void ReadRows(const std::string& text, Table<Row, Key>& table) {
  // Blank text leaves the table empty instead of failing in the parser.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  const RecordJson root = RecordJson::parse(text);
  if (!root.is_structured()) return;

  const RecordReader reader(RecordReader::Missing::Fails);
  for (const RecordJson& json : root) {
    try {
      Row row;
      reader.Read(json, row);
      if (!table.Add(std::move(row))) throw FieldError(Row::KeyName, "键重复");
    } catch (const FieldError& error) {
      // Rows added so far plus one is the number of the failing record: after two good rows it is
      // 3. A duplicate adds nothing, so the count holds there too.
      throw std::runtime_error(fmt::format("第 {} 条记录，{}", table.DataList().size() + 1, error.what()));
    }
  }
}

template <class Row, class Key>
void LoadTable(const TableLoader& loader, Table<Row, Key>& table) {
  try {
    ReadRows(loader(Row::File), table);
  } catch (const std::exception& error) {
    throw TableFormatException(fmt::format("配置表 {}.json 加载失败：{}", Row::File, error.what()));
  }
}

}  // namespace

Tables Tables::Load(const TableLoader& loader) {
  Tables tables;
  // Visits the tables in the order of their fields.
  VisitFields(tables, [&](const char* /*name*/, auto& table) { LoadTable(loader, table); });
  return tables;
}

}  // namespace lanternfall
