#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace lanternfall {

// A list of listeners, called in order as the list stood when the call began. A listener's failure
// reaches the caller and skips the listeners after it.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    auto listeners = Living();
    listeners->push_back(std::move(listener));
    _listeners = std::move(listeners);
  }
  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Listener(owner, std::move(function)));
  }

  // Takes out the last equal listener, if there is one.
  void Remove(const Listener& listener) {
    auto listeners = Living();
    const auto found = std::find(listeners->rbegin(), listeners->rend(), listener);
    if (found != listeners->rend()) listeners->erase(std::next(found).base());
    _listeners = std::move(listeners);
  }
  template <class Owner, class F>
  void Remove(Owner* owner, F member) {
    Remove(Listener(owner, member));
  }

  void Clear() { _listeners.reset(); }
  bool HasListeners() const { return _listeners && std::any_of(_listeners->begin(), _listeners->end(), IsLiving); }

  void operator()(Args... args) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  static bool IsLiving(const Listener& listener) { return static_cast<bool>(listener); }

  // Changes are made to a copy, which keeps calls free of allocation.
  std::shared_ptr<std::vector<Listener>> Living() const {
    auto copy = std::make_shared<std::vector<Listener>>();
    if (_listeners) std::copy_if(_listeners->begin(), _listeners->end(), std::back_inserter(*copy), IsLiving);
    return copy;
  }

  std::shared_ptr<const std::vector<Listener>> _listeners;
};

}  // namespace lanternfall
