/*
 * Builds the frame's vertex and index lists from convex polygons. Each one is dropped if it lies
 * outside its clip, copied as it is if it lies inside, and otherwise cut along the four edges in
 * turn. What is left becomes a fan of triangles, so later polygons draw over earlier ones.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace lanternfall {
namespace {

struct ClippedPolygon {
  // Keeps the side of the line where `sign` times the distance along `axis` is not negative.
  void Cut(int axis, float edge, float sign) {
    // The cut rewrites `Corners` in place, so it reads from a copy.
    const ClippedPolygon whole = *this;
    Count = 0;
    for (size_t i = 0; i < whole.Count; ++i) {
      const Vertex& from = whole.Corners[i];
      const Vertex& to = whole.Corners[(i + 1) % whole.Count];
      const float fromDepth = (from.Position[axis] - edge) * sign;
      const float toDepth = (to.Position[axis] - edge) * sign;
      if (fromDepth >= 0) Add(from);
      // A corner right on the edge has depth 0 and was kept above, so it makes no second point
      // here. From x = -2 to x = 6 with the edge at 0, t is -2 / -8 = 0.25, which lands on x = 0.
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        Add({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Page, from.Tint});
      }
    }
  }

  void Add(const Vertex& corner) {
    if (Count < Corners.size()) Corners[Count++] = corner;
  }

  std::array<Vertex, DrawList::MostCorners + 4> Corners;  // Each cut can add one.
  size_t Count = 0;
};

}  // namespace

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
}

// There must be at least one corner, as the bounds start from the first.
void DrawList::AddPolygon(std::span<const Vertex> corners, const Rect& clip) {
  Vector2 low = corners.front().Position;
  Vector2 high = low;
  for (const Vertex& corner : corners) {
    low = {std::min(low.x, corner.Position.x), std::min(low.y, corner.Position.y)};
    high = {std::max(high.x, corner.Position.x), std::max(high.y, corner.Position.y)};
  }
  if (high.x <= clip.Min.x || low.x >= clip.Max.x || high.y <= clip.Min.y || low.y >= clip.Max.y) return;
  if (low.x >= clip.Min.x && high.x <= clip.Max.x && low.y >= clip.Min.y && high.y <= clip.Max.y) {
    AddFan(corners);
    return;
  }

  ClippedPolygon polygon;
  for (const Vertex& corner : corners) polygon.Add(corner);
  for (int axis = 0; axis < 2; ++axis) {
    polygon.Cut(axis, clip.Min[axis], 1);
    polygon.Cut(axis, clip.Max[axis], -1);
  }
  AddFan({polygon.Corners.data(), polygon.Count});
}

void DrawList::AddFan(std::span<const Vertex> corners) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  // Four corners give the triangles 0 1 2 and 0 2 3, counted from `first`. Fewer than three add no
  // indices.
  for (uint32_t i = 2; i < corners.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

}  // namespace lanternfall
