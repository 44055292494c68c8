/*
 * Turns shapes given in a node's own frame into tinted vertices in pixels and passes them to the
 * draw list along with the current clip. A whole quad is drawn as a piece with four corners, so
 * both kinds take one path.
 */
#include "engine/render/draw_context.h"

#include <array>
#include <cmath>

namespace lanternfall {
namespace {

// White at alpha 0.5 gives 128, 128, 128 and 128 when normal, but a last channel of 0 when
// additive.
Pixel Premultiplied(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  const auto channel = [&](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * alpha * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

Rect DrawContext::PixelBounds(const Rect& area) const {
  const Vector2 across = NodeToPixels.XAxis * area.Size().x / 2.0f;
  const Vector2 up = NodeToPixels.YAxis * area.Size().y / 2.0f;
  // Summing the absolute reaches of both half-axes gives the upright box around a rotated area.
  const Vector2 reach(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
  const Vector2 center = NodeToPixels.Apply(area.Center());
  return {center - reach, center + reach};
}

void DrawContext::DrawQuad(const Rect& area, const AtlasRegion& region, Color color, Blend blend) const {
  static const Vector2 Whole[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  DrawPiece(area, Whole, region, color, blend);
}

void DrawContext::DrawPiece(const Rect& area, std::span<const Vector2> corners, const AtlasRegion& region, Color color,
                            Blend blend) const {
  const Pixel tint = Premultiplied(color.WithAlpha(color.a * Alpha), blend);
  // Black at full alpha still draws when normal, as its alpha is 255; additive black is all zero
  // and stops here.
  if (tint == Pixel{}) return;

  std::array<Vertex, DrawList::MostCorners> vertices;
  for (size_t i = 0; i < corners.size(); ++i) {
    vertices[i] = {NodeToPixels.Apply(area.Min + area.Size() * corners[i]),
                   region.Uv.Min + region.Uv.Size() * corners[i], static_cast<float>(region.Page), tint};
  }
  _list->AddPolygon({vertices.data(), corners.size()}, Clip);
}

}  // namespace lanternfall
