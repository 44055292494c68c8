#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace lanternfall {

struct ReachableButton {
  Handle<Node> Target;
  std::string Name;
  std::string Owner;  // The class of its window, panel or widget.
  glm::ivec2 Pixel;   // A tap here presses it.
};

// Everything that a tap would really press now, masks included, in tree order.
std::vector<ReachableButton> ReachableButtons(Node& within = Scene::Canvas());

// The topmost of them that has that name and that owner. An empty name or owner matches any.
std::optional<ReachableButton> FindButton(std::string_view name, std::string_view owner = {});

// The bounds on the canvas of every place where a touch lands on the control or on one of its parts, padding
// included, as far as the parts' own masks let it. Masks above the control are not applied.
Rect TouchArea(const Node& control);

// The active texts of the world and the canvas that are not empty, without their tags.
std::vector<std::string> ActiveTexts();

}  // namespace lanternfall
