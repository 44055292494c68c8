/*
 * Ties the life of the node that raises the per-frame signal to the manager's own, from
 * `Initialize()` to `Shutdown()`.
 */
#include "framework/frame_hub/mono_manager.h"

#include "engine/scene/scene.h"

namespace lanternfall {

void MonoManager::Initialize() {
  SingletonManager::Initialize();
  _controller = Scene::World().CreateChild("MonoController").AddComponent<MonoController>();
}

void MonoManager::Shutdown() {
  if (_controller) _controller->GetNode().DestroyImmediate();
  SingletonManager::Shutdown();
}

}  // namespace lanternfall
