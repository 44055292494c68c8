#pragma once

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace lanternfall {

// What the bootstrapper starts and stops. A manager's tweens, routines and callbacks end with it.
class IManager : public Object {
 public:
  virtual void Initialize() = 0;
  virtual void Shutdown() = 0;
  virtual bool IsInitialized() const = 0;
};

// The base of every manager: one instance, from start-up to shutdown. An override of `Initialize` or
// `Shutdown` calls the base's.
template <class T>
class SingletonManager : public IManager {
 public:
  ~SingletonManager() override {
    if (_instance == this) _instance = nullptr;
  }

  // Throws while there is none.
  static T& Instance() {
    if (!_instance) {
      Log::Warning("尝试访问未初始化的单例: {}", TypeName<T>());
      throw std::logic_error(TypeName<T>() + " is not running");
    }
    return static_cast<T&>(*_instance);
  }

  // For code that also runs before this manager has started or after it has stopped.
  static T* TryInstance() { return static_cast<T*>(_instance); }

  static void SetInstance(T* instance) {
    if (instance && _instance) Log::Warning("重复设置单例实例: {}", TypeName<T>());
    _instance = instance;
  }

  void Initialize() override { _isInitialized = true; }

  void Shutdown() override {
    EndOwnedWork();
    _instance = nullptr;
    _isInitialized = false;
  }

  bool IsInitialized() const final { return _isInitialized; }

 protected:
  SingletonManager() = default;

 private:
  static inline SingletonManager* _instance = nullptr;
  bool _isInitialized = false;
};

}  // namespace lanternfall
