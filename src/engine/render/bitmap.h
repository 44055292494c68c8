#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lanternfall {

// Red, green, blue and alpha, the first three already multiplied by the last.
using Pixel = std::array<uint8_t, 4>;

// A picture in memory, its top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;
};

}  // namespace lanternfall
