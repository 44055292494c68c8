#pragma once

#include <utility>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Raises a signal every frame, for code that is not in the scene.
class MonoController final : public Component {
 public:
  Signal<> OnUpdate;

 private:
  void Update() override { OnUpdate(); }
};

// The per-frame hub. A listener that was added twice is called twice, and each ends with its owner.
// Routines need no host: a `Task` runs by itself.
class MonoManager : public SingletonManager<MonoManager> {
 public:
  void Initialize() override;
  void Shutdown() override;

  void AddUpdateListener(Action listener) { _controller->OnUpdate.Add(std::move(listener)); }
  void RemoveUpdateListener(const Action& listener) {
    if (_controller) _controller->OnUpdate.Remove(listener);
  }

 private:
  Handle<MonoController> _controller;
};

}  // namespace lanternfall
