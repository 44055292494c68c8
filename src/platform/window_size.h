#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace lanternfall {

// From a command line's "540x960". Throws if the text is no such size.
glm::ivec2 ParseWindowSize(std::string_view text);

}  // namespace lanternfall
