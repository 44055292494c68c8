#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Lets a node of the world be found by a point. The box has the node's size; it ignores the node's own
// scale, so that a pulse never opens gaps between neighbours.
class Collider final : public Component {
 public:
  // The first active collider of that layer that holds the world point, or null.
  static Collider* OverlapPoint(Vector2 point, std::string_view layer);

  void Describe(Properties& properties) override;

 private:
  std::string _layer;
};

}  // namespace lanternfall
