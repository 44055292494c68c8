#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace lanternfall {

class CanvasGroup;
class Graphic;

// A named rectangle in the scene's tree. It owns its children and its components.
//
// The anchors are two points of the parent's rectangle, as fractions of it. The node's size is the
// span between them plus its size delta, and its position is that of its pivot, measured from the
// anchors. With the default anchors and pivot, that is simply a centred size at an offset. y is up.
class Node final : public Object {
 public:
  explicit Node(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // Null for a root.
  Node* Parent() const { return _parent; }
  // Copy the list before changing the tree in a walk over it.
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  // By a path of names such as "Plate/Label", or null.
  Node* Find(std::string_view path) const;
  // The first of that name at any depth, or null.
  Node* FindDescendant(std::string_view name) const;
  bool IsInside(const Node& ancestor) const;

  Node& CreateChild(std::string name);
  Node& Adopt(std::unique_ptr<Node> child);
  // Becomes the last child and keeps its local position, rotation and scale.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Ends the subtree's tweens and routines now, and destroys it at the end of the frame.
  void Destroy();
  // Runs the hooks and kills the handles now. The memory stays until the end of the frame.
  void DestroyImmediate();
  // Ends the tweens and routines of this node, its components and everything under it.
  void EndOwnedWorkBelow();

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInScene() const { return _isActiveInScene; }
  void SetActive(bool isActive);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  // On this node or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }
  // On this node and all under it, active or not, in tree order.
  template <class T>
  std::vector<T*> GetComponentsInChildren() {
    std::vector<T*> found;
    Visit([&](Node& node) {
      for (const auto& component : node._components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  // Every frame asks every node for these two, so they are kept at hand. Null if it has none.
  Graphic* GetGraphic() const { return _graphic; }
  CanvasGroup* GetGroup() const { return _group; }

  // This node and all under it, in tree order. The visitor must not change the tree.
  template <class Visitor>
  void Visit(const Visitor& visitor) {
    visitor(*this);
    for (const auto& child : _children) child->Visit(visitor);
  }

  Vector2 Position() const { return _position; }
  void SetPosition(Vector2 position) { _position = position; }
  void SetX(float x) { _position.x = x; }
  void SetY(float y) { _position.y = y; }
  Vector2 Scale() const { return _scale; }
  void SetScale(Vector2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vector2(scale); }
  // Degrees, never wrapped. About z is anticlockwise; about x and y foreshortens.
  Vector3 Rotation() const { return _rotation; }
  void SetRotation(Vector3 degrees) { _rotation = degrees; }
  void SetAngle(float degrees) { _rotation = {0, 0, degrees}; }

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { _pivot = pivot; }
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 delta) { _sizeDelta = delta; }
  Vector2 Size() const { return AnchorSpan() + _sizeDelta; }
  void SetSize(Vector2 size) { _sizeDelta = size - AnchorSpan(); }
  // The lower left and upper right corners, each from its own anchor.
  Vector2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
  Vector2 OffsetMax() const { return _position + _sizeDelta * (1.0f - _pivot); }
  void SetOffsets(Vector2 min, Vector2 max);
  void FillParent();

  // Its rectangle in its own frame, whose origin is the pivot.
  Rect LocalRect() const;
  // The pivot in the parent's frame, whatever the anchors are.
  Vector2 LocalPosition() const { return AnchorPoint() + _position; }
  void SetLocalPosition(Vector2 position) { _position = position - AnchorPoint(); }
  Affine LocalTransform() const;

  // "Global" is the frame of the root: world units, or canvas units from the centre of the screen.
  Affine GlobalTransform() const;
  Vector2 GlobalPosition() const { return GlobalTransform().Origin; }
  void SetGlobalPosition(Vector2 position);
  Vector2 GlobalCenter() const { return ToGlobal(LocalRect().Center()); }
  Vector2 ToGlobal(Vector2 local) const { return GlobalTransform().Apply(local); }
  Vector2 ToLocal(Vector2 global) const { return GlobalTransform().ApplyInverse(global); }

 private:
  friend class Scene;

  Vector2 AnchorSpan() const;
  Vector2 AnchorPoint() const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void RunDestroyHooks();

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Graphic* _graphic = nullptr;
  CanvasGroup* _group = nullptr;

  bool _isRoot = false;
  bool _isActiveSelf = true;
  bool _isActiveInScene = false;
  bool _isDying = false;

  Vector2 _position;
  Vector2 _scale{1, 1};
  Vector3 _rotation;
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta;
};

// A parameter that takes a node, or anything on a node, by reference, pointer or handle.
class NodeRef {
 public:
  NodeRef(Node& node) : _node(&node), _given(&node) {}
  NodeRef(Component& component) : _node(&component.GetNode()), _given(&component) {}
  template <class T>
  NodeRef(T* object) : NodeRef(*object) {}
  template <class T>
  NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

  Node& operator*() const { return *_node; }
  Node* operator->() const { return _node; }
  Object& Given() const { return *_given; }

 private:
  Node* _node;
  Object* _given;
};

}  // namespace lanternfall
