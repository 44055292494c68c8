#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace lanternfall {

// The text inside a rich-text colour tag. `color` is six hexadecimal digits without the "#".
std::string HtmlColor(std::string_view text, std::string_view color);
// Drops the alpha.
std::string HtmlColor(std::string_view text, Color color);

}  // namespace lanternfall
