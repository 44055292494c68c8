#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/callback.h"
#include "framework/events/event_args.h"

namespace lanternfall {

// A callback as the bus holds it, whatever it wants to be told. Like the callback inside, it is
// equal to another for the same member of the same object, and it ends with its owner.
class EventHandler {
 public:
  EventHandler() = default;

  // Hears the sender and any payload.
  EventHandler(Callback<const void*, const BaseEventArgs&> callback)
      : EventHandler(std::move(callback),
                     [](const auto& call, const void* sender, const BaseEventArgs& args) { call(sender, args); }) {}

  // Hears the payloads that are a T.
  template <class T>
  static EventHandler ForPayload(Callback<const T&> callback) {
    return {std::move(callback), [](const auto& call, const void*, const BaseEventArgs& args) {
              if (const auto* payload = dynamic_cast<const T*>(&args)) call(*payload);
            }};
  }

  // Hears the values of a matching `EventArgs`; without parameters, any payload.
  template <class... Types>
  static EventHandler ForValues(Callback<Types...> callback) {
    return {std::move(callback), [](const auto& call, const void*, [[maybe_unused]] const BaseEventArgs& args) {
              if constexpr (sizeof...(Types) == 0) {
                call();
              } else {
                std::apply(call, dynamic_cast<const EventArgs<Types...>&>(args).Values);
              }
            }};
  }

  // Whether a call would reach anything.
  explicit operator bool() const { return _body && _body->IsLiving(); }
  void operator()(const void* sender, const BaseEventArgs& args) const { _body->Invoke(sender, args); }
  bool operator==(const EventHandler& other) const { return _body && other._body && _body->Equals(*other._body); }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual bool IsLiving() const = 0;
    virtual void Invoke(const void* sender, const BaseEventArgs& args) const = 0;
    virtual bool Equals(const Body& other) const = 0;
  };

  template <class Call, class Adapter>
  struct Adapted final : Body {
    explicit Adapted(Call target) : Target(std::move(target)) {}

    bool IsLiving() const override { return static_cast<bool>(Target); }
    void Invoke(const void* sender, const BaseEventArgs& args) const override { Adapter{}(Target, sender, args); }
    bool Equals(const Body& other) const override {
      const auto* adapted = dynamic_cast<const Adapted*>(&other);
      return adapted && adapted->Target == Target;
    }

    Call Target;
  };

  template <class Call, class Adapter>
  EventHandler(Call callback, Adapter) : _body(std::make_shared<Adapted<Call, Adapter>>(std::move(callback))) {}

  std::shared_ptr<const Body> _body;
};

}  // namespace lanternfall
