#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace lanternfall {

enum class Blend { Normal, Additive };

// What a graphic draws with. Shapes are given in its node's own frame.
class DrawContext {
 public:
  DrawContext(DrawList& list, lanternfall::Atlas& atlas) : _list(&list), _atlas(&atlas) {}

  lanternfall::Atlas& Atlas() const { return *_atlas; }
  // A plain white for no sprite.
  AtlasRegion RegionOf(const Sprite* sprite) const { return sprite ? _atlas->Find(*sprite) : _atlas->White(); }

  // Ask before looking a picture up, so that nothing is loaded for what is out of sight.
  bool IsVisible(const Rect& area) const { return !PixelBounds(area).Intersection(Clip).IsEmpty(); }
  Rect PixelBounds(const Rect& area) const;

  void DrawQuad(const Rect& area, const AtlasRegion& region, Color color, Blend blend = Blend::Normal) const;
  // Only a convex piece of the quad, whose corners are fractions of it.
  void DrawPiece(const Rect& area, std::span<const Vector2> corners, const AtlasRegion& region, Color color,
                 Blend blend = Blend::Normal) const;

  bool IsInWorld = false;
  Affine NodeToPixels;
  Affine SpaceToPixels;  // From the world or the canvas, whichever holds the node.
  float PixelsPerCanvasUnit = 1;
  Rect Clip;        // In pixels.
  float Alpha = 1;  // Of the groups above.

 private:
  DrawList* _list;
  lanternfall::Atlas* _atlas;
};

}  // namespace lanternfall
