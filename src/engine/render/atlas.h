#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/loading_thread.h"
#include "engine/resources/sprite.h"
#include "engine/text/font.h"

namespace lanternfall {

// The platform's side of the atlas: it reads the pictures, and keeps a texture of `Atlas::PageCount` layers.
class AtlasBackend {
 public:
  virtual ~AtlasBackend() = default;

  // Throws if the file is missing or damaged. Several threads may call it at once.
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

// What a frame does about sprites that it is the first to show.
enum class Loading {
  Complete,  // Loads them all.
  Brisk      // Loads what it has time for. The rest load in the background and appear a few frames later.
};

// Packs sprites and glyphs into one texture as they are first drawn, so that a whole frame is one batch.
// When the pages are full, a new picture takes the place of those that have gone unused for longest.
class Atlas {
 public:
  static constexpr int PageSize = 2048;
  static constexpr int PageCount = 4;
  static constexpr int LevelCount = 4;

  explicit Atlas(AtlasBackend& backend) : _backend(backend) {}

  void BeginFrame(Loading loading);

  AtlasRegion Find(const Sprite& sprite);
  AtlasRegion Find(GlyphStyle glyph);
  AtlasRegion White();

  // When this changes, regions that were handed out earlier in the frame may show something else.
  int Evictions() const { return _evictions; }

 private:
  using Key = uint64_t;

  // A row of small pictures, or one large one.
  struct Shelf {
    bool Overlaps(const Shelf& other) const;

    int Page = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int UsedWidth = 0;
    int64_t LastUsedFrame = 0;
  };

  struct Entry {
    AtlasRegion Region;
    Shelf* Home = nullptr;  // None for a space.
  };

  // A picture inside its margin, at every level.
  struct Cell {
    // Lets go of the picture as soon as it is framed.
    Cell(Bitmap picture, int margin);

    Vector2 PictureSize;
    int Margin;
    std::array<Bitmap, LevelCount> Levels;
  };

  // Cells are aligned to one pixel of the smallest level, so no level mixes two pictures.
  static constexpr int Grain = 1 << (LevelCount - 1);
  // How much a brisk frame decodes itself: a couple of milliseconds' worth.
  static constexpr float BriskPixelsPerFrame = 256 * 256;
  // A glyph widened for bold or an outline takes a tenth of a millisecond or more to draw, and a new screen can ask for
  // dozens. A brisk frame spends this long on new glyphs, and leaves the rest to the next.
  static constexpr std::chrono::microseconds BriskGlyphTime{1500};
  // A glyph's quad can lie between pixels, and its edges then take in a little of what is around its picture: the
  // glyph next door, or whatever an evicted shelf left there. So a glyph keeps a clear pixel of its own around it.
  static constexpr int GlyphMargin = 1;
  // Sprites come before these, by index, and glyphs after.
  static constexpr Key WhiteKey = Key{1} << 31;
  static constexpr Key BlankKey = WhiteKey + 1;
  static constexpr Key FirstGlyphKey = Key{1} << 48;

  template <class Load>
  AtlasRegion FindOrLoad(Key key, Load load);
  AtlasRegion Use(const Entry& entry) const;
  AtlasRegion Blank();
  Entry Store(const Cell& cell);
  Shelf& ShelfFor(int width, int height);
  Shelf& MakeShelf(int width, int height);
  Shelf FindStalestPlace(int page, int width, int height) const;
  bool IsOnShow(const Shelf& shelf) const;
  void Empty(const Shelf& shelf);

  AtlasBackend& _backend;
  std::unordered_map<Key, Entry> _entries;
  std::list<Shelf> _shelves;
  std::map<Key, std::future<Cell>> _arriving;
  // Comes after what its jobs use, so that it stops first.
  LoadingThread<Cell> _loader;
  std::set<Key> _displaced;  // Lost their place while on show. They are loaded again at once, or they would blink.
  int64_t _frame = 1;
  float _pixelsToSpare = 0;
  std::chrono::steady_clock::duration _glyphTimeToSpare{};
  int _evictions = 0;
};

}  // namespace lanternfall
