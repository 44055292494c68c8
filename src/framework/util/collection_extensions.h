#pragma once

#include <deque>
#include <iterator>
#include <utility>

namespace lanternfall {

template <class T, class Items>
void EnqueueAll(std::deque<T>& queue, const Items& items) {
  queue.insert(queue.end(), std::begin(items), std::end(items));
}

// Also handles what the action adds to the queue meanwhile.
template <class T, class Action>
void DequeueAll(std::deque<T>& queue, Action action) {
  while (!queue.empty()) {
    T front = std::move(queue.front());
    queue.pop_front();
    action(std::move(front));
  }
}

}  // namespace lanternfall
