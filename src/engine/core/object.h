#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lanternfall {

class TaskState;

// Anything that can be pointed at by a `Handle` and can own tweens, routines and callbacks: nodes,
// components, managers, relics. What an object owns ends with it, without running its completion.
class Object {
 public:
  // A place in the table of living objects, and which of its successive tenants is meant.
  struct Id {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool operator==(const Id&) const = default;
  };

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static Object* Lookup(Id id);
  Id ObjectId() const { return _id; }

  void EndTweens() { ++_tweenEpoch; }
  void StopRoutines();
  void EndOwnedWork();
  // Makes every handle to this object dead ahead of its destructor. For whoever is destroying it.
  void Retire();

  // A tween lives while its owner's epoch is the one that it began in.
  uint32_t TweenEpoch() const { return _tweenEpoch; }

 private:
  friend class Node;
  friend class TaskState;

  Id _id;
  uint32_t _tweenEpoch = 0;
  std::vector<std::shared_ptr<TaskState>> _routines;
};

[[noreturn]] void ThrowDeadHandle();

// A pointer that does not own, tests false once its object is destroyed, and throws if used then.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : _id(object.ObjectId()) {}
  Handle(T* object) : _id(object ? object->ObjectId() : Object::Id{}) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : _id(other.ObjectId()) {}

  Object::Id ObjectId() const { return _id; }
  T* Get() const { return static_cast<T*>(Object::Lookup(_id)); }
  explicit operator bool() const { return Object::Lookup(_id) != nullptr; }

  T& operator*() const {
    T* object = Get();
    if (!object) ThrowDeadHandle();
    return *object;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle&) const = default;

 private:
  Object::Id _id;
};

}  // namespace lanternfall
