#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace lanternfall {

// Something to call later: `{this, &Shop::OnBuy}`, `{this, [this] { ... }}`, or a bare closure that
// captures nothing mortal. Calling one that is empty, or whose owner is gone, does nothing.
//
// Two callbacks for the same member of the same object are equal; a closure equals only its copies.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>) Callback(F closure)
      : _body(std::make_shared<Closure<F>>(std::move(closure))) {}

  template <std::derived_from<Object> Owner, class F>
  Callback(Owner* owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      _body = std::make_shared<Member<Owner, F>>(owner, function);
    } else {
      _body = std::make_shared<Closure<F>>(std::move(function));
    }
    _body->OwnerId = owner->ObjectId();
  }

  // Whether a call would reach anything.
  explicit operator bool() const { return _body && (_body->OwnerId == Object::Id{} || Object::Lookup(_body->OwnerId)); }

  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<Body> running = _body;  // The call may overwrite or destroy this callback.
    running->Invoke(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (_body == other._body) return true;
    return _body && other._body && _body->OwnerId == other._body->OwnerId && _body->IsSameMember(*other._body);
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual void Invoke(Args... args) = 0;
    virtual bool IsSameMember(const Body& /*other*/) const { return false; }

    Object::Id OwnerId;
  };

  template <class F>
  struct Closure final : Body {
    explicit Closure(F function) : Function(std::move(function)) {}
    void Invoke(Args... args) override { Function(std::forward<Args>(args)...); }

    F Function;
  };

  template <class Owner, class F>
  struct Member final : Body {
    Member(Owner* target, F function) : Target(target), Function(function) {}

    // A member that has no use for the arguments may leave them out.
    void Invoke([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
        (Target->*Function)(std::forward<Args>(args)...);
      } else {
        (Target->*Function)();
      }
    }

    bool IsSameMember(const Body& other) const override {
      const auto* member = dynamic_cast<const Member*>(&other);
      return member && member->Function == Function;
    }

    Owner* Target;
    F Function;
  };

  std::shared_ptr<Body> _body;
};

using Action = Callback<>;

}  // namespace lanternfall
