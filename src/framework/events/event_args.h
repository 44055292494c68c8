#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/type_name.h"
#include "framework/pool/reference_pool.h"

namespace lanternfall {

// What an event carries. It goes back to the pool after its dispatch, so handlers must not keep it.
class BaseEventArgs : public IReference {};

// The base of a payload class T that is its own event. One with fields lists them in `Fields()`,
// in the order in which `Create` takes their values.
template <class T>
class GenericEventArgs : public BaseEventArgs {
 public:
  static const std::string& EventId() { return TypeName<T>(); }

  template <class... Values>
  static Pooled<T> Create(Values&&... values) {
    Pooled<T> args = ReferencePool::Acquire<T>();
    args->Fields() = std::forward_as_tuple(std::forward<Values>(values)...);
    return args;
  }

  std::tuple<> Fields() { return {}; }
  void Clear() final { static_cast<T&>(*this) = T(); }
};

// Loose values, for an event whose id the publisher chooses.
template <class... Types>
struct EventArgs final : GenericEventArgs<EventArgs<Types...>> {
  std::tuple<Types...> Values;

  auto& Fields() { return Values; }
};

}  // namespace lanternfall
