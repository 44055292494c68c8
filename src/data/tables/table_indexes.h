#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/tables/tb_helper.h"

namespace lanternfall {

struct Tables;

// Values gathered by key, each list in the order of its table.
template <class Key, class Value>
class ListsByKey {
 public:
  void Add(const Key& key, Value value) { _lists[key].push_back(value); }

  const std::vector<Value>& Of(const Key& key) const {
    const auto found = _lists.find(key);
    return found == _lists.end() ? _none : found->second;
  }

 private:
  std::map<Key, std::vector<Value>> _lists;
  std::vector<Value> _none;
};

// The derived lists that TBHelper hands out without copying. They are built with the tables and
// replaced with them, so they never go stale.
struct TableIndexes {
  explicit TableIndexes(const Tables& tables);

  std::vector<int> ItemIds;
  std::vector<int> BuffIds;
  std::vector<int> BossIds;
  ListsByKey<ItemType, ItemWeight> ItemsByType;
  ListsByKey<std::pair<ItemType, int>, ItemWeight> ItemsByTypeAndQuality;
  ListsByKey<int, int> BuffIdsByDifficulty;
  ListsByKey<int, int> OptionNodeIdsByOptionId;
  ListsByKey<int, int> OptionIndexesByGroupId;
};

}  // namespace lanternfall
