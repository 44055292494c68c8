/*
 * Finds colliders by walking the world's tree down from its root, and lets templates set their
 * layer.
 */
#include "engine/scene/collider.h"

#include "engine/scene/scene.h"
#include "engine/templates/properties.h"

namespace lanternfall {

Collider* Collider::OverlapPoint(Vector2 point, std::string_view layer) {
  const auto search = [&](const auto& self, const Node& parent, const Affine& frame) -> Collider* {
    // The point is taken into the parent's frame once for all children. Each then subtracts just
    // its position, which leaves its own scale and rotation out of the test.
    const Vector2 local = frame.ApplyInverse(point);
    for (const auto& node : parent.Children()) {
      if (!node->IsActiveSelf()) continue;
      if (node->LocalRect().Contains(local - node->LocalPosition())) {
        auto* collider = node->GetComponent<Collider>();
        if (collider && collider->_layer == layer) return collider;
      }
      if (Collider* found = self(self, *node, frame * node->LocalTransform())) return found;
    }
    return nullptr;
  };
  return search(search, Scene::World(), Affine());
}

void Collider::Describe(Properties& properties) { properties.Value("layer", _layer); }

}  // namespace lanternfall
