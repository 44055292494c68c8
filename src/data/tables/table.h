#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lanternfall {

// A table file that cannot be loaded. The message names the file and, where it can, the row and field.
class TableFormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using KeyPair = std::pair<int, int>;

// These throw std::out_of_range.
[[noreturn]] void ThrowMissingRow(const char* file, int key);
[[noreturn]] void ThrowMissingRow(const char* file, KeyPair key);

// Rows in file order, each with a key of its own.
template <class Row, class Key>
class Table {
 public:
  const std::vector<Row>& DataList() const { return _dataList; }

  // False, and nothing added, if the row's key is taken.
  bool Add(Row row) {
    if (!_indexByKey.emplace(row.Key(), _dataList.size()).second) return false;
    _dataList.push_back(std::move(row));
    return true;
  }

 protected:
  const Row* Find(const Key& key) const {
    const auto found = _indexByKey.find(key);
    return found == _indexByKey.end() ? nullptr : &_dataList[found->second];
  }

 private:
  std::vector<Row> _dataList;
  std::map<Key, std::size_t> _indexByKey;
};

// A table keyed by one column.
template <class Row, class Key = decltype(std::declval<Row>().Key())>
class KeyTable : public Table<Row, Key> {
 public:
  const Row* GetOrDefault(Key key) const { return this->Find(key); }

  const Row& Get(Key key) const {
    const Row* row = this->Find(key);
    if (!row) ThrowMissingRow(Row::File, static_cast<int>(key));
    return *row;
  }

  const Row& operator[](Key key) const { return Get(key); }
};

// A table keyed by a pair of columns.
template <class Row>
class UnionKeyTable : public Table<Row, KeyPair> {
 public:
  // Null for an absent pair, where `At` throws.
  const Row* Get(int first, int second) const { return this->Find({first, second}); }

  const Row& At(int first, int second) const {
    const Row* row = Get(first, second);
    if (!row) ThrowMissingRow(Row::File, KeyPair{first, second});
    return *row;
  }
};

}  // namespace lanternfall
