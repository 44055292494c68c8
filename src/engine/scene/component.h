#pragma once

#include "engine/core/object.h"

namespace lanternfall {

class Node;
class Properties;

// A behaviour or a look, owned by one node. A failure in a hook is logged and the frame goes on.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  // Switches the whole node.
  void SetActive(bool isActive) const;
  bool IsActiveSelf() const;
  bool IsActiveInScene() const;

  // States what a template may set on this component and which nodes it binds to it. An override
  // calls its base's.
  virtual void Describe(Properties& /*properties*/) {}

 protected:
  // Once, when the node is first active in the scene.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // After the late updates, children before their parents.
  virtual void UpdateLayout() {}
  virtual void OnDisabled() {}
  // Only if `OnCreated` ran.
  virtual void OnDestroyed() {}

 private:
  friend class Node;
  friend class Scene;

  void SetEnabled(bool isEnabled);

  Node* _node = nullptr;
  bool _isCreated = false;
  bool _isEnabled = false;
  bool _isStarted = false;
};

}  // namespace lanternfall
