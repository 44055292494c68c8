#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/viewport.h"

namespace lanternfall {

// The two trees of nodes: the world, seen through the camera, and the canvas above it.
class Scene : public Service<Scene> {
 public:
  Scene();

  static Node& World() { return Current()._world; }
  static Node& Canvas() { return Current()._canvas; }
  static Camera& MainCamera() { return *Current()._camera; }

  const Viewport& GetViewport() const { return _viewport; }
  void Resize(Vector2 windowPixels);

  void Update();
  void LateUpdate();
  // Lays a subtree out now, for code that must know a place before the frame ends.
  static void UpdateLayout(Node& node);
  void EndFrame();
  // Destroys everything, running the hooks.
  void Clear();

 private:
  friend class Node;

  void CollectEnabled(const Node& node);

  Node _world{"World"};
  Node _canvas{"Canvas"};
  Handle<Camera> _camera;
  Viewport _viewport;
  std::vector<Component*> _updating;
  std::vector<Handle<Node>> _doomed;
  std::vector<std::unique_ptr<Node>> _graveyard;
};

}  // namespace lanternfall
