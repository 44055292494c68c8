/*
 * Lends out widgets and parks them for reuse under the path of their template. `Take()` prefers a
 * parked widget and otherwise builds one, giving it the callback that leads back to `Push()`.
 * Parked widgets hang below an inactive root, one for the canvas and one for the world. The pools
 * hold only handles, so destroying a root leaves dead entries behind, which the next lookup drops.
 */
#include "framework/pools/pool_manager.h"

#include "engine/scene/scene.h"
#include "engine/templates/templates.h"

namespace lanternfall {

void PoolManager::Initialize() {
  SingletonManager::Initialize();
  DisplayRoot();
}

void PoolManager::Shutdown() {
  ClearGameObjPool();
  ClearUIPool();
  SingletonManager::Shutdown();
}

WidgetsBase& PoolManager::TakeForCanvas(std::string_view path, Node& parent) {
  WidgetsBase& widget = Take(path, parent, Kind::Canvas);
  widget.SetActive(true);
  return widget;
}

WidgetsBase& PoolManager::TakeForWorld(std::string_view path, Vector2 position, Vector3 rotation, bool isSetParent) {
  WidgetsBase& widget = Take(path, isSetParent ? DisplayRoot() : Scene::World(), Kind::World);
  widget.GetNode().SetGlobalPosition(position);
  widget.GetNode().SetRotation(rotation);
  // Switched on last, so that its components wake up at the final position and rotation.
  widget.SetActive(true);
  return widget;
}

WidgetsBase& PoolManager::Take(std::string_view path, Node& parent, Kind kind) {
  if (WidgetsBase* parked = TryGetPooledObj(path)) {
    parked->_isInPool = false;
    parked->GetNode().SetParent(parent);
    return *parked;
  }
  const std::string key(path);
  std::unique_ptr<Node> copy = Templates::Build(key);
  WidgetsBase* widget = copy->GetComponent<WidgetsBase>();
  // Thrown before the copy is adopted, so `copy` still owns the node and frees it.
  if (!widget) throw TemplateError(key + ".xml:1", "the root is no widget");
  widget->_poolPath = key;
  widget->_returnToPool = {this, [this, widget, kind] { Push(*widget, kind); }};
  copy->SetName(key);
  copy->SetActive(false);
  parent.Adopt(std::move(copy));
  return *widget;
}

WidgetsBase* PoolManager::TryGetPooledObj(std::string_view path) {
  const auto pool = _pools.find(path);
  if (pool == _pools.end()) return nullptr;
  for (auto& parked = pool->second.Parked; !parked.empty();) {
    // Null if the widget was destroyed while parked; the loop discards such entries until it meets
    // a living one.
    WidgetsBase* oldest = parked.front().Get();
    parked.pop_front();
    if (oldest) return oldest;
  }
  return nullptr;
}

void PoolManager::Push(WidgetsBase& widget, Kind kind) {
  // Marked before `Clear()` runs, so a return triggered by the cleanup itself ends here and the
  // widget is not parked twice.
  if (std::exchange(widget._isInPool, true)) return;
  // Guarded so that a failing cleanup does not keep the widget from being switched off and parked.
  Guarded([&] { widget.Clear(); });
  widget.SetActive(false);

  // One that was part of a larger template has no pool to go to, and one that was destroyed no need.
  if (widget._poolPath.empty() || !Handle(widget)) {
    // Unmarked again, since no `Take()` will do it and the next return would otherwise be ignored.
    widget._isInPool = false;
    return;
  }
  PoolData& pool = _pools[widget._poolPath];
  // Made on the first return, and again after the pool's root was destroyed along with the old
  // holder.
  if (!pool.Holder) pool.Holder = PoolRoot(kind).CreateChild(widget._poolPath);
  pool.Parked.emplace_back(widget);
  widget.GetNode().SetParent(*pool.Holder);
}

void PoolManager::ClearGameObjPool() {
  // In this order, since a widget that goes may return its own widgets.
  if (_displayObj) _displayObj->DestroyImmediate();
  // Comes second so that widgets parked by the step before are destroyed as well.
  if (_poolObj) _poolObj->DestroyImmediate();
}

void PoolManager::ClearUIPool() {
  if (_uiPoolObj) _uiPoolObj->DestroyImmediate();
}

Node& PoolManager::DisplayRoot() {
  if (!_displayObj) _displayObj = Scene::World().CreateChild("DisplayObj");
  return *_displayObj;
}

Node& PoolManager::PoolRoot(Kind kind) {
  Handle<Node>& root = kind == Kind::Canvas ? _uiPoolObj : _poolObj;
  if (!root) {
    root = kind == Kind::Canvas ? Scene::Canvas().CreateChild("UIPool") : Scene::World().CreateChild("Pool");
    root->SetActive(false);  // So that no frame walks what is parked.
  }
  return *root;
}

}  // namespace lanternfall
