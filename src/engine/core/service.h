#pragma once

#include <stdexcept>
#include <utility>

namespace lanternfall {

// Makes the newest living T reachable as `T::Current()`. The engine owns one of each; a test can
// shadow it for a scope by constructing another.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool IsAvailable() { return _current != nullptr; }

  static T& Current() {
    if (!_current) throw std::logic_error("The engine is not running");
    return static_cast<T&>(*_current);
  }

 protected:
  Service() : _shadowed(std::exchange(_current, this)) {}
  ~Service() { _current = _shadowed; }

 private:
  static inline Service* _current = nullptr;
  Service* _shadowed;
};

}  // namespace lanternfall
