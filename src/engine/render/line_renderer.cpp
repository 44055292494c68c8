/*
 * Draws a line as one quad, or as a row of equal quads, in a frame whose x axis runs from the
 * start point to the end point.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_context.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void LineRenderer::Draw(DrawContext& context) const {
  const float length = Distance(_start, _end);
  // Equal points have no direction, and the division below would be by zero.
  if (length == 0) return;
  const Vector2 along = (_end - _start) / length;
  // Built from the space and not from the node, whose own transform therefore has no effect.
  context.NodeToPixels = context.SpaceToPixels * Affine{along, {-along.y, along.x}, _start};
  if (!context.IsVisible({{0, -_width / 2}, {length, _width / 2}})) return;

  // The gaps stretch so that the line begins and ends with a whole dash.
  const int count = _dash > 0 ? std::max(FloorToInt((length + _gap) / (_dash + _gap)), 1) : 1;
  const float dash = _dash > 0 ? std::min(_dash, length) : length;
  // Length 10, dash 2 and gap 1 give 3 dashes with a pitch of (10 - 2) / 2 = 4, at 0, 4 and 8.
  const float pitch = (length - dash) / static_cast<float>(std::max(count - 1, 1));
  const AtlasRegion region = context.RegionOf(_sprite);
  for (int i = 0; i < count; ++i) {
    const float from = pitch * static_cast<float>(i);
    context.DrawQuad({{from, -_width / 2}, {from + dash, _width / 2}}, region, GetColor());
  }
}

void LineRenderer::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties.Value("from", _start);
  properties.Value("to", _end);
  properties.Value("width", _width);
  properties.Value("dash", _dash);
  properties.Value("gap", _gap);
  properties.Value("sprite", _sprite);
  if (_dash < 0 || _gap < 0) properties.Fail("dash and gap cannot be negative");
}

}  // namespace lanternfall
