/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where each lies relative to
 * its parent. A parent owns its children, and moving a node hands that ownership over. Changes to
 * the tree or to a node's own switch end in `RefreshActivity`, which works out activity downwards
 * and then tells the components. Destruction disables first, then runs the destroy hooks, then
 * stops owned work and retires the nodes. Layout is derived on request from anchors, pivot and
 * size.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace lanternfall {

// For "a/b" it enters the first child named "a" and looks there for "b". A second sibling named
// "a" is not tried.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// Depth first: a child's whole subtree is searched before the next sibling.
Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (Node* found = child->_name == name ? child.get() : child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node& Node::CreateChild(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  // Set before the refresh, which reads activity from the parent.
  adopted._parent = this;
  adopted.RefreshActivity();
  return adopted;
}

// Needs a parent. Activity is left as it was, so a move between two active parents runs no enable
// or disable hooks.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

void Node::SetParent(Node& parent) {
  // A node counts as inside itself, so this also refuses to make it its own parent.
  if (!_parent || parent.IsInside(*this)) throw std::logic_error(_name + " cannot be moved under " + parent._name);
  parent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto from = _parent->_children.begin() + SiblingIndex();
  const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  // With children a b c d, moving b to 3 gives a c d b, and moving d to 1 gives a d b c. The
  // others keep their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Stops owned work at once but leaves the node in the tree, queued in `_doomed`; no destroy hook
// runs here.
void Node::Destroy() {
  EndOwnedWorkBelow();
  Scene::Current()._doomed.emplace_back(this);
}

void Node::DestroyImmediate() {
  // Marked first, so that the refresh sees the node as inactive and `OnDisabled` comes before
  // `OnDestroyed`. The mark also turns away a second call, such as one from a hook.
  if (std::exchange(_isDying, true)) return;
  RefreshActivity();
  RunDestroyHooks();
  EndOwnedWorkBelow();
  Visit([](Node& node) {
    node._isDying = true;
    for (const auto& component : node._components) component->Retire();
    node.Retire();
  });
  // The graveyard takes ownership, so the node is not freed while its own method is still running.
  if (_parent) Scene::Current()._graveyard.push_back(Detach());
}

// A hook may take children away, as a window does when it returns its widgets to their pool.
void Node::RunDestroyHooks() {
  // Counted by index, as a hook that adds a component may move the vector's storage.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (std::exchange(component._isCreated, false)) Guarded([&] { component.OnDestroyed(); });
  }
  std::vector<Node*> children;
  for (const auto& child : _children) children.push_back(child.get());
  for (Node* child : children) {
    // A child that a hook has moved has another parent by now and is spared.
    if (child->_parent == this) child->RunDestroyHooks();
  }
}

void Node::EndOwnedWorkBelow() {
  // A stopped routine's clean-up may change the tree.
  std::vector<Object*> owners;
  Visit([&](Node& node) {
    owners.push_back(&node);
    for (const auto& component : node._components) owners.push_back(component.get());
  });
  for (Object* owner : owners) owner->EndOwnedWork();
}

void Node::SetActive(bool isActive) {
  _isActiveSelf = isActive;
  RefreshActivity();
}

// All flags are set before any hook runs, so that every hook sees the tree as it now is. A hook may change
// activity again: its components go on the end of the same list and leave it before this call goes on.
// One list serves every call, as a flood of a board shows a thousand things in one frame.
void Node::RefreshActivity() {
  thread_local std::vector<Component*> affected;
  const size_t first = affected.size();
  const auto refresh = [&](const auto& self, Node& node) -> void {
    const bool isInScene = node._parent ? node._parent->_isActiveInScene : node._isRoot;
    const bool isActive = isInScene && node._isActiveSelf && !node._isDying;
    // Where nothing changes the walk stops, since the activity of what lies below depends on this
    // flag.
    if (std::exchange(node._isActiveInScene, isActive) == isActive) return;
    for (const auto& component : node._components) affected.push_back(component.get());
    for (const auto& child : node._children) self(self, *child);
  };
  refresh(refresh, *this);
  const ScopeExit forget([first] { affected.resize(first); });
  // `end` is fixed, as nested calls append past it. Activity is asked anew because an earlier hook
  // may have changed it.
  for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SetEnabled(affected[i]->IsActiveInScene());
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  // The first graphic stays the node's graphic if more are added; the group below works the same
  // way. Both are set before the hooks run.
  if (!_graphic) _graphic = dynamic_cast<Graphic*>(&added);
  if (!_group) _group = dynamic_cast<CanvasGroup*>(&added);
  added.SetEnabled(_isActiveInScene);
  return added;
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void Node::SetOffsets(Vector2 min, Vector2 max) {
  _sizeDelta = max - min;
  // From (10, 20) to (110, 60) with the pivot at one half, the size delta is (100, 40) and the
  // position (60, 40).
  _position = min + _sizeDelta * _pivot;
}

void Node::FillParent() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({}, {});
}

Vector2 Node::AnchorSpan() const {
  // Equal anchors span nothing, whatever the parent's size, so it is not asked for.
  return _parent && _anchorMin != _anchorMax ? _parent->Size() * (_anchorMax - _anchorMin) : Vector2();
}

Vector2 Node::AnchorPoint() const {
  if (!_parent) return {};
  // Measured from the parent's pivot, the origin of its frame. With a parent 200 wide and pivoted
  // at 0.5, anchors from 0 to 1 and an own pivot of 0, x is -0.5 * 200 = -100, the parent's left
  // edge.
  const Vector2 fromParentPivot = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot;
  return fromParentPivot == Vector2() ? Vector2() : _parent->Size() * fromParentPivot;
}

Rect Node::LocalRect() const {
  const Vector2 size = Size();
  // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * _pivot, size * (1.0f - _pivot)};
}

Affine Node::LocalTransform() const {
  if (_rotation == Vector3()) return {{_scale.x, 0}, {0, _scale.y}, LocalPosition()};
  // Turns about x and y are flattened without perspective: 60 degrees about y halves the width,
  // and 180 mirrors it.
  const Vector2 foreshortening(std::cos(Radians(_rotation.y)), std::cos(Radians(_rotation.x)));
  const float cosine = std::cos(Radians(_rotation.z));
  const float sine = std::sin(Radians(_rotation.z));
  return {Vector2(cosine, sine) * foreshortening * _scale.x, Vector2(-sine, cosine) * foreshortening * _scale.y,
          LocalPosition()};
}

Affine Node::GlobalTransform() const {
  return _parent ? _parent->GlobalTransform() * LocalTransform() : LocalTransform();
}

void Node::SetGlobalPosition(Vector2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

}  // namespace lanternfall
