#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace lanternfall {

struct Vertex {
  Vector2 Position;  // Pixels from the view's lower left corner.
  Vector2 Uv;
  float Page = 0;
  Pixel Tint{};  // Light that adds to what is behind it has no alpha.
};

// A frame's triangles, back to front. It keeps its memory from one frame to the next.
class DrawList {
 public:
  static constexpr size_t MostCorners = 8;

  void Clear();
  // Adds what lies inside `clip` of a convex polygon of up to `MostCorners`.
  void AddPolygon(std::span<const Vertex> corners, const Rect& clip);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }

 private:
  void AddFan(std::span<const Vertex> corners);

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace lanternfall
