#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/resources/sprite.h"
#include "engine/text/font.h"

namespace lanternfall {

// The platform's side of the atlas: it reads the pictures, and keeps a texture of `Atlas::PageCount` layers.
class AtlasBackend {
 public:
  virtual ~AtlasBackend() = default;

  // Throws if the file is missing or damaged.
  virtual Bitmap Decode(const Sprite& sprite) = 0;
  // `level` 0 is the full size, and each further level half the one before.
  virtual void Write(int page, int level, int x, int y, const Bitmap& pixels) = 0;
};

struct AtlasRegion {
  int Page = 0;
  Rect Uv;          // `Min` is the picture's lower left corner.
  Vector2 Size;     // In pixels.
  Vector2 Bearing;  // Of a glyph.

  // The part between two corners, given as fractions of the picture.
  AtlasRegion Part(const Rect& fractions) const {
    return {Page, {Uv.Min + Uv.Size() * fractions.Min, Uv.Min + Uv.Size() * fractions.Max}};
  }
};

// Packs sprites and glyphs into one texture as they are first drawn, so that a whole frame is one batch.
// When the pages are full the oldest is emptied, and what is still needed of it is loaded again.
class Atlas {
 public:
  static constexpr int PageSize = 2048;
  static constexpr int PageCount = 4;
  static constexpr int LevelCount = 4;

  explicit Atlas(AtlasBackend& backend) : _backend(backend) {}

  AtlasRegion Find(const Sprite& sprite);
  AtlasRegion Find(GlyphStyle glyph);
  AtlasRegion White();

  // When this changes, regions that were handed out earlier may show something else.
  int Evictions() const { return _evictions; }

 private:
  using Key = uint64_t;

  struct Shelf {
    int Page = 0;
    int Top = 0;
    int Height = 0;
    int UsedWidth = 0;
  };

  // Cells are aligned to one pixel of the smallest level, so no level mixes two pictures.
  static constexpr int Grain = 1 << (LevelCount - 1);
  // Sprites come before these, by index, and glyphs after.
  static constexpr Key WhiteKey = Key{1} << 31;
  static constexpr Key FirstGlyphKey = Key{1} << 48;

  template <class Load>
  AtlasRegion FindOrLoad(Key key, Load load);
  AtlasRegion Store(const Bitmap& picture, int margin);
  Shelf& ShelfFor(int width, int height);
  void TurnPage();

  AtlasBackend& _backend;
  std::unordered_map<Key, AtlasRegion> _regions;
  std::vector<Shelf> _shelves;
  int _page = 0;
  int _usedHeight = 0;
  int _evictions = 0;
};

}  // namespace lanternfall
