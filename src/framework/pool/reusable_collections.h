#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/pool/reference_pool.h"

namespace lanternfall {

// An ordinary collection that comes from the reference pool, empty but with its storage.
template <class Collection>
class Reusable final : public Collection, public IReference {
 public:
  static Pooled<Reusable> Create() { return ReferencePool::Acquire<Reusable>(); }

  void Clear() override { Collection::clear(); }
};

template <class T>
using ReusableList = Reusable<std::vector<T>>;
template <class Key, class Value>
using ReusableDictionary = Reusable<std::unordered_map<Key, Value>>;
template <class T>
using ReusableHashSet = Reusable<std::unordered_set<T>>;
template <class T>
using ReusableQueue = Reusable<std::deque<T>>;
template <class T>
using ReusableStack = Reusable<std::vector<T>>;

}  // namespace lanternfall
