#pragma once

#include <algorithm>

#include "engine/templates/properties.h"

namespace lanternfall {

// Scales a layout with `fitContent` down once it has outgrown its parent.
class ShrinkToFit final : public Component {
 private:
  void UpdateLayout() override {
    const Vector2 room = GetNode().Parent()->Size();
    const Vector2 size = GetNode().Size();
    GetNode().SetScale(std::min(room.x / std::max(size.x, room.x), room.y / std::max(size.y, room.y)));
  }
};

}  // namespace lanternfall
