/*
 * Turns color text into a Color, by a name table for plain words and by hexadecimal digits after a
 * '#'. Text that fits neither gives nullopt, and names match by exact case.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace lanternfall {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", colors::White},    {"black", colors::Black},   {"clear", colors::Clear},
    {"gray", colors::Gray},      {"grey", colors::Gray},     {"red", colors::Red},
    {"green", colors::Green},    {"yellow", colors::Yellow}, {"blue", {0, 0, 1, 1}},
    {"orange", {1, 0.5f, 0, 1}}, {"cyan", {0, 1, 1, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, color] : NamedColors) {
      if (name == text) return color;
    }
    return std::nullopt;
  }

  text.remove_prefix(1);
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // Refuses an empty rest, a stray character anywhere and a value beyond 32 bits, since the whole
  // text must be consumed.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

  const auto channel = [bits](int shift, uint32_t full) {
    return static_cast<float>(bits >> shift & full) / static_cast<float>(full);
  };
  // The digit count picks the layout: "#F80" reads as 0xF80, so red is 15/15, green 8/15 and blue
  // 0, with alpha 1.
  switch (text.size()) {
    case 3:
      return Color{channel(8, 0xF), channel(4, 0xF), channel(0, 0xF), 1};
    case 6:
      return Color{channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF), 1};
    case 8:
      return Color{channel(24, 0xFF), channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF)};
    default:
      return std::nullopt;
  }
}

}  // namespace lanternfall
