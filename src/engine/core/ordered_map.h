/*
 * Stores key and value pairs in one vector and finds a key by scanning it from the front. Reads
 * and operator[] share the const Find, and new keys enter through operator[], which keeps them
 * unique and puts them last. Removal closes the gap without reordering the rest.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lanternfall {

// A small map that keeps its entries in the order in which they were added, for wherever that order
// decides a draw or a display. Lookups are linear, and adding or removing moves the entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using value_type = Entry;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3} gives a
  // = 3, then b = 2.
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  const Value* Find(const Key& key) const {
    const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
    return found == end() ? nullptr : &found->second;
  }
  // as_const picks the const overload; without it this would call itself forever.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value& At(const Key& key) const {
    const Value* value = Find(key);
    if (!value) throw std::out_of_range("The map has no such key");
    return *value;
  }

  Value GetOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  // Adds a default Value for a missing key. Adding may reallocate the vector, so earlier
  // references, iterators and Find results must not be kept across it.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }

  bool Remove(const Key& key) {
    const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
    if (found == end()) return false;
    _entries.erase(found);
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  // Order counts: the same entries added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace lanternfall
