/*
 * Runs one frame for the world and the canvas. Update collects the components of active nodes and
 * calls their hooks, LateUpdate walks that same list and then lays out the canvas, and EndFrame
 * destroys what was doomed and frees it. LateUpdate must therefore come after Update and before
 * EndFrame, because the list holds plain pointers.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

namespace lanternfall {

Scene::Scene() {
  for (Node* root : {&_world, &_canvas}) {
    root->_isRoot = true;
    root->SetActive(true);
  }
  _camera = _world.CreateChild("Main Camera").AddComponent<Camera>();
  _canvas.SetSize(_viewport.CanvasSize());
}

void Scene::Resize(Vector2 windowPixels) {
  _viewport = Viewport(windowPixels);
  _canvas.SetSize(_viewport.CanvasSize());
}

void Scene::CollectEnabled(const Node& node) {
  if (!node._isActiveInScene) return;
  for (const auto& component : node._components) _updating.push_back(component.get());
  for (const auto& child : node._children) CollectEnabled(*child);
}

// The list stays safe to walk whatever the hooks do, since nothing is freed before the frame ends.
void Scene::Update() {
  _updating.clear();
  CollectEnabled(_world);
  CollectEnabled(_canvas);
  for (Component* component : _updating) {
    // The flag is set before the call, so Start runs at most once even if it fails. This pass ends
    // before the first Update.
    if (component->_isEnabled && !std::exchange(component->_isStarted, true)) Guarded([=] { component->Start(); });
  }
  for (Component* component : _updating) {
    if (component->_isEnabled && component->_isStarted) Guarded([=] { component->Update(); });
  }
}

void Scene::LateUpdate() {
  for (Component* component : _updating) {
    if (component->_isEnabled && component->_isStarted) Guarded([=] { component->LateUpdate(); });
  }
  Guarded([this] { UpdateLayout(_canvas); });
}

void Scene::UpdateLayout(Node& node) {
  for (const auto& child : node._children) {
    // Children go first, so a parent's layout sees their results.
    if (child->_isActiveSelf) UpdateLayout(*child);
  }
  for (const auto& component : node._components) component->UpdateLayout();
}

void Scene::EndFrame() {
  // Destroy hooks may doom more nodes, so this repeats until none are left.
  while (!_doomed.empty()) {
    for (const Handle<Node>& node : std::exchange(_doomed, {})) {
      if (node) node->DestroyImmediate();
    }
  }
  _graveyard.clear();
}

void Scene::Clear() {
  for (Node* root : {&_canvas, &_world}) {
    // A hook may add a node to a root, such as a pool's holder.
    while (root->ChildCount() > 0) root->_children.back()->DestroyImmediate();
  }
  EndFrame();
}

}  // namespace lanternfall
