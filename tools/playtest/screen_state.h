#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace lanternfall {

struct ReachableButton {
  Handle<Node> Target;
  std::string Name;
  std::string Owner;  // The class of its window, panel or widget.
  glm::ivec2 Pixel;   // A tap here presses it.
};

// Everything that a tap would really press now, masks included, in tree order.
std::vector<ReachableButton> ReachableButtons();

// The active texts of the world and the canvas that are not empty, without their tags.
std::vector<std::string> ActiveTexts();

}  // namespace lanternfall
