#pragma once

#include <algorithm>
#include <iterator>

namespace lanternfall {

// The game counts in ints.
template <class List>
int CountOf(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The first element that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
  const auto found = std::find_if(std::begin(list), std::end(list), test);
  return found == std::end(list) ? nullptr : &*found;
}

}  // namespace lanternfall
