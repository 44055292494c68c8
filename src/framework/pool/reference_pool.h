#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace lanternfall {

// A plain object that is recycled through the `ReferencePool`.
class IReference {
 public:
  virtual ~IReference() = default;

  // Puts the object back into its freshly constructed state. Must not throw.
  virtual void Clear() = 0;
};

struct ReleaseToPool {
  void operator()(IReference* reference) const;
};

// Owns an object of the pool and gives it back when it goes, so nothing is released twice or never.
template <class T>
using Pooled = std::unique_ptr<T, ReleaseToPool>;

// Keeps released objects, one queue for each exact class, so that a steady stream of events and
// timers makes no new ones.
class ReferencePool {
 public:
  // The oldest released T, or a new one.
  template <std::derived_from<IReference> T>
  static Pooled<T> Acquire() {
    IReference* released = TakeOldest(typeid(T));
    return Pooled<T>(released ? static_cast<T*>(released) : new T);
  }

  // Frees every released object.
  static void ClearAll();

 private:
  static IReference* TakeOldest(const std::type_info& type);
};

}  // namespace lanternfall
