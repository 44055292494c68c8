/*
 * Wraps text in a rich-text colour tag; the overload for a Color spells out its channels and hands
 * them to the other.
 */
#include "framework/util/text_extensions.h"

#include <fmt/core.h>

#include "engine/core/math.h"

namespace lanternfall {

std::string HtmlColor(std::string_view text, std::string_view color) {
  return fmt::format("<color=#{}>{}</color>", color, text);
}

std::string HtmlColor(std::string_view text, Color color) {
  // Clamping keeps each channel at two digits: 2.0 gives FF, not 1FE.
  const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return HtmlColor(text, fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b)));
}

}  // namespace lanternfall
