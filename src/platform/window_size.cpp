/*
 * Parses a command-line window size into width and height in pixels.
 */
#include "platform/window_size.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace lanternfall {

glm::ivec2 ParseWindowSize(std::string_view text) {
  constexpr int Shortest = 64;
  constexpr int Longest = 8192;
  const auto side = [&](std::string_view digits) {
    int pixels = 0;
    // An empty or overflowing number leaves pixels at 0, which the range rejects; "960px" stops
    // short of the end.
    if (std::from_chars(digits.begin(), digits.end(), pixels).ptr == digits.end() && pixels >= Shortest &&
        pixels <= Longest) {
      return pixels;
    }
    throw std::invalid_argument(
        fmt::format("{} is no size: give WIDTHxHEIGHT, each from {} to {}", text, Shortest, Longest));
  };
  const size_t cross = text.find('x');
  // Without an 'x' the height is empty, so it throws too.
  return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace lanternfall
