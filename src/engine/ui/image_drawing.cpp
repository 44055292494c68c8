/*
 * Draws an image as one quad, nine slices or a fan of triangles. `Image::Draw` settles the
 * picture's area first, then the part that the fill leaves visible, and hands both to an
 * `ImageBrush`. Straight fills cut away geometry and the matching part of the atlas region
 * together, so the picture is uncovered and not squeezed.
 */
#include <array>

#include "engine/render/draw_context.h"
#include "engine/ui/image.h"

namespace lanternfall {
namespace {

// Where a picture is cut into three along one axis: on the node, and as fractions of the sprite.
struct SliceCuts {
  // Borders that do not fit shrink together.
  SliceCuts(float from, float to, float lowBorder, float highBorder, float spriteLength, float scale) {
    // With borders of 20 and 20 on a length of 30, the scale drops from 1 to 0.75: each border
    // takes 15 and the middle has no length.
    if (lowBorder + highBorder > 0) scale = std::min(scale, (to - from) / (lowBorder + highBorder));
    Places = {from, from + lowBorder * scale, to - highBorder * scale, to};
    Fractions = {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1};
  }

  std::array<float, 4> Places;
  std::array<float, 4> Fractions;
};

Rect Fitted(const Rect& rect, Vector2 shape) {
  // The tighter axis sets the scale: a 200 by 100 shape in a 100 by 100 rectangle becomes 100 by
  // 50, centred.
  const Vector2 half = shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(const Rect& rect, Image::FillMode mode, float amount) {
  Rect part = rect;
  // An amount of 0.25 on a width of 100 removes 75 from the side opposite the start. None and
  // Radial keep the whole rectangle.
  const Vector2 empty = rect.Size() * (1 - amount);
  if (mode == Image::FillMode::Right) part.Max.x -= empty.x;
  if (mode == Image::FillMode::Left) part.Min.x += empty.x;
  if (mode == Image::FillMode::Up) part.Max.y -= empty.y;
  if (mode == Image::FillMode::Down) part.Min.y += empty.y;
  return part;
}

struct ImageBrush {
  // Draws what lies inside `Shown` of a region that is stretched over `area`.
  void Paint(const Rect& area, const AtlasRegion& region) const {
    const Rect part = area.Intersection(Shown);
    if (part.IsEmpty()) return;
    const Rect fractions{(part.Min - area.Min) / area.Size(), (part.Max - area.Min) / area.Size()};
    Context.DrawQuad(part, region.Part(fractions), Tint, Mode);
  }

  void PaintSliced(const Rect& area, const AtlasRegion& region, const Sprite& sprite, float scale) const {
    const SliceCuts x(area.Min.x, area.Max.x, sprite.Slice.Left, sprite.Slice.Right, sprite.Size.x, scale);
    const SliceCuts y(area.Min.y, area.Max.y, sprite.Slice.Bottom, sprite.Slice.Top, sprite.Size.y, scale);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Each slice passes through `Paint`, so a partial fill can cut across it, and an empty
        // slice is skipped.
        Paint({{x.Places[col], y.Places[row]}, {x.Places[col + 1], y.Places[row + 1]}},
              region.Part({{x.Fractions[col], y.Fractions[row]}, {x.Fractions[col + 1], y.Fractions[row + 1]}}));
      }
    }
  }

  // One triangle for each eighth of the turn, so that none cuts a corner off the picture.
  void PaintSector(const Rect& area, const AtlasRegion& region, float turns) const {
    const Vector2 center(0.5f);
    const auto rim = [&](float turn) {
      const Vector2 ray(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
      // Dividing by the longer component pushes the ray out to the edge of the unit square: turn 0
      // gives (0.5, 1), and turn 0.125 the corner (1, 1).
      return center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (float from = 0; from < turns; from += 0.125f) {
      // The last triangle stops at `turns`: for 0.3 the pieces end at 0.125, 0.25 and 0.3.
      const Vector2 corners[] = {center, rim(from), rim(std::min(from + 0.125f, turns))};
      Context.DrawPiece(area, corners, region, Tint, Mode);
    }
  }

  const DrawContext& Context;
  Rect Shown;
  Color Tint;
  Blend Mode;
};

}  // namespace

void Image::Draw(DrawContext& context) const {
  Rect area = GetNode().LocalRect();
  if ((!_sprite && !_isSolid) || !context.IsVisible(area)) return;
  if (_sprite && _keepsAspect) area = Fitted(area, _sprite->Size);

  const AtlasRegion region = context.RegionOf(_sprite);
  const ImageBrush brush{context, FilledPart(area, _fillMode, _fillAmount), GetColor(),
                         _isAdditive ? Blend::Additive : Blend::Normal};
  // Radial is tested first, so a sprite with borders is stretched whole under a radial fill.
  if (_fillMode == FillMode::Radial) {
    brush.PaintSector(area, region, Clamp01(_fillAmount));
  } else if (_sprite && _sprite->IsSliced()) {
    brush.PaintSliced(area, region, *_sprite, _sliceScale);
  } else {
    brush.Paint(area, region);
  }
}

}  // namespace lanternfall
