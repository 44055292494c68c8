/*
 * Places pictures on the pages of a shared texture and remembers under a key where each one lies.
 * Find returns a known region at once; otherwise the picture is decoded, framed into a Cell and
 * stored on a shelf, or, when a brisk frame has spent its budget, left for later. Each use stamps
 * the shelf with the current frame, and those stamps decide which shelves give way when room is
 * short. BeginFrame must come before a frame's lookups, since it advances that count and renews
 * the budgets.
 */
#include "engine/render/atlas.h"

#include <limits>
#include <stdexcept>
#include <tuple>

#include "engine/core/log.h"

namespace lanternfall {
namespace {

// Repeats the picture's edges out to the cell's, so that filtering never pulls in a neighbour.
Bitmap Framed(const Bitmap& picture, int margin, int width, int height) {
  // The picture needs at least one pixel, since its outermost rows and columns are what gets
  // repeated. The right and bottom also fill what rounding added to the cell.
  Bitmap cell(width, height);
  for (int y = 0; y < height; ++y) {
    const Pixel* source = &picture.At(0, std::clamp(y - margin, 0, picture.Height - 1));
    Pixel* row = &cell.At(0, y);
    std::fill_n(row, margin, source[0]);
    std::copy_n(source, picture.Width, row + margin);
    std::fill(row + margin + picture.Width, row + width, source[picture.Width - 1]);
  }
  return cell;
}

// Averages blocks of 2x2 pixels channel by channel, with 2 added so that the division rounds to
// nearest: 1, 2, 2 and 2 give 9 / 4 = 2. Both sides must be even, which holds because cells are
// multiples of Grain.
Bitmap Halved(const Bitmap& picture) {
  Bitmap half(picture.Width / 2, picture.Height / 2);
  for (int y = 0; y < half.Height; ++y) {
    const auto* upper = reinterpret_cast<const uint8_t*>(&picture.At(0, 2 * y));
    const auto* lower = reinterpret_cast<const uint8_t*>(&picture.At(0, 2 * y + 1));
    auto* target = reinterpret_cast<uint8_t*>(&half.At(0, y));
    for (int x = 0; x < half.Width; ++x, upper += 8, lower += 8, target += 4) {
      for (int c = 0; c < 4; ++c) target[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
    }
  }
  return half;
}

}  // namespace

// Strict comparisons let shelves share an edge without overlapping.
bool Atlas::Shelf::Overlaps(const Shelf& other) const {
  return Page == other.Page && Left < other.Left + other.Width && other.Left < Left + Width &&
         Top < other.Top + other.Height && other.Top < Top + Height;
}

Atlas::Cell::Cell(Bitmap picture, int margin) : PictureSize(picture.Width, picture.Height), Margin(margin) {
  // Rounds up to a multiple of Grain, which is 8: a side of 20 with a margin of 8 gives 36, and so
  // a cell of 40.
  const auto cellSide = [&](int side) { return (side + 2 * margin + Grain - 1) / Grain * Grain; };
  const int width = cellSide(picture.Width);
  const int height = cellSide(picture.Height);
  if (std::max(width, height) > PageSize) {
    throw std::runtime_error(fmt::format("A picture of {}x{} is too large to draw", picture.Width, picture.Height));
  }
  Levels[0] = Framed(picture, margin, width, height);
  picture = {};
  for (int level = 1; level < LevelCount; ++level) Levels[level] = Halved(Levels[level - 1]);
}

// What cannot be loaded is reported once and then drawn as nothing.
template <class Load>
AtlasRegion Atlas::FindOrLoad(Key key, Load load) {
  // The entry is added after loading, because Store may erase others from the map. A failed load
  // is kept as a tiny placeholder under the same key, so it is not tried again while that entry
  // lasts.
  if (const auto found = _entries.find(key); found != _entries.end()) return Use(found->second);
  Entry entry;
  if (!Guarded([&] { entry = load(); })) entry = Store({Bitmap(1, 1), 0});
  return Use(_entries[key] = entry);
}

// The stamp protects the shelf from the pictures stored after it, as places with older stamps are
// given up first.
AtlasRegion Atlas::Use(const Entry& entry) const {
  if (entry.Home) entry.Home->LastUsedFrame = _frame;
  return entry.Region;
}

void Atlas::BeginFrame(Loading loading) {
  ++_frame;
  _displaced.clear();
  const bool isBrisk = loading == Loading::Brisk;
  _pixelsToSpare = isBrisk ? BriskPixelsPerFrame : std::numeric_limits<float>::infinity();
  _glyphTimeToSpare = isBrisk ? BriskGlyphTime : std::chrono::steady_clock::duration::max();
  for (auto next = _arriving.begin(); next != _arriving.end();) {
    // The iterator moves on before its element is erased.
    const auto arrival = next++;
    std::future<Cell>& cell = arrival->second;
    if (loading == Loading::Brisk && cell.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    // The future is read inside the load, so an error from the background thread ends in the
    // placeholder too. In a complete frame this waits for the picture.
    FindOrLoad(arrival->first, [&] { return Store(cell.get()); });
    _arriving.erase(arrival);
  }
}

AtlasRegion Atlas::Find(const Sprite& sprite) {
  if (const auto found = _entries.find(sprite.Index); found != _entries.end()) return Use(found->second);
  if (_arriving.contains(sprite.Index)) return Blank();

  // The job holds references to the backend and the sprite, so both must outlive it.
  const auto decode = [&backend = _backend, &sprite] { return Cell(backend.Decode(sprite), Grain); };
  const float pixels = sprite.Size.x * sprite.Size.y;
  // A picture of 256x256 just fits a fresh brisk budget, and the next new sprite goes to the
  // background. A displaced one is decoded here regardless and may push the budget below zero.
  if (pixels > _pixelsToSpare && !_displaced.contains(sprite.Index)) {
    _arriving.emplace(sprite.Index, _loader.Start(decode));
    return Blank();
  }
  _pixelsToSpare -= pixels;
  return FindOrLoad(sprite.Index, [&] { return Store(decode()); });
}

AtlasRegion Atlas::Find(GlyphStyle glyph) {
  // Glyph, PixelSize and Swell must each fit in 16 bits, or two glyphs would share a key.
  const Key key = FirstGlyphKey | Key{glyph.Swell} << 32 | Key{glyph.PixelSize} << 16 | glyph.Glyph;
  if (const auto found = _entries.find(key); found != _entries.end()) return Use(found->second);
  // Nothing is remembered here, so the next frame asks for the glyph again.
  if (_glyphTimeToSpare <= std::chrono::steady_clock::duration::zero() && !_displaced.contains(key)) return {};
  return FindOrLoad(key, [&] {
    const auto start = std::chrono::steady_clock::now();
    const GlyphPicture drawn = Font::Current().Rasterize(glyph);
    _glyphTimeToSpare -= std::chrono::steady_clock::now() - start;
    // A glyph without pixels takes no shelf and so cannot be evicted.
    Entry entry = drawn.Picture.Pixels.empty() ? Entry{} : Store({drawn.Picture, GlyphMargin});
    entry.Region.Bearing = drawn.Bearing;
    return entry;
  });
}

AtlasRegion Atlas::White() {
  return FindOrLoad(WhiteKey, [&] {
    Bitmap dot(1, 1);
    dot.At(0, 0).fill(255);
    return Store({dot, Grain});
  });
}

AtlasRegion Atlas::Blank() {
  return FindOrLoad(BlankKey, [&] { return Store({Bitmap(1, 1), Grain}); });
}

Atlas::Entry Atlas::Store(const Cell& cell) {
  const Bitmap& fullSize = cell.Levels[0];
  Shelf& shelf = ShelfFor(fullSize.Width, fullSize.Height);
  // The old UsedWidth is this cell's offset, and the shelf's free part now starts behind the cell.
  const int left = shelf.Left + std::exchange(shelf.UsedWidth, shelf.UsedWidth + fullSize.Width);
  for (int level = 0; level < LevelCount; ++level) {
    _backend.Write(shelf.Page, level, left >> level, shelf.Top >> level, cell.Levels[level]);
  }

  const Vector2 size = cell.PictureSize;
  // Rows run downwards in the texture, so the lower corner has the larger y. A 20x10 picture in a
  // cell at 0, 0 with a margin of 8 runs from (8, 18) to (28, 8).
  const Vector2 lowerLeft = Vector2(left + cell.Margin, shelf.Top + cell.Margin) + Vector2(0, size.y);
  const Vector2 upperRight = lowerLeft + Vector2(size.x, -size.y);
  // The pointer stays valid because a list does not move its elements.
  return {{shelf.Page, {lowerLeft / float{PageSize}, upperRight / float{PageSize}}, size}, &shelf};
}

// Shelves are short, since one picture in use keeps all its neighbours.
Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  constexpr int ShelfWidth = 512;
  constexpr int TallestShared = 128;
  if (height > TallestShared) return MakeShelf(width, height);

  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    // A shelf may be up to twice as tall as needed, so a cell of 40 accepts shelves from 40 to 80
    // and takes the lowest.
    const bool suits = shelf.Height >= height && shelf.Height <= 2 * height && shelf.UsedWidth + width <= shelf.Width;
    if (suits && (!best || shelf.Height < best->Height)) best = &shelf;
  }
  return best ? *best : MakeShelf(std::max(width, ShelfWidth), height);
}

// Glyphs and icons keep to the first page while they can. Some are always on show, and strewn over all the pages
// they would leave no room that a large picture could take.
Atlas::Shelf& Atlas::MakeShelf(int width, int height) {
  constexpr int TallestIcon = 192 + 2 * Grain;
  std::array<Shelf, PageCount> places;
  for (int page = 0; page < PageCount; ++page) places[page] = FindStalestPlace(page, width, height);
  // Places not on show come first, then among them those on the page meant for this size, then the
  // longest unused. If all are on show, the page no longer counts.
  const Shelf best = std::ranges::min(places, {}, [&](const Shelf& place) {
    const bool isAstray = (place.Page == 0) != (height <= TallestIcon);
    return std::tuple(IsOnShow(place), !IsOnShow(place) && isAstray, place.LastUsedFrame);
  });

  // Regions handed out this frame can only be spoilt if the place was used in this frame, so one
  // last used in the previous frame is not counted.
  if (best.LastUsedFrame == _frame) ++_evictions;
  for (const Shelf& shelf : _shelves) {
    // Must come before the removal below, because entries are matched by the shelf's address.
    if (shelf.Overlaps(best)) Empty(shelf);
  }
  _shelves.remove_if([&](const Shelf& shelf) { return shelf.Overlaps(best); });
  return _shelves.emplace_back(best);
}

// Only places that lean on the page's edges or on other shelves are worth trying.
Atlas::Shelf Atlas::FindStalestPlace(int page, int width, int height) const {
  std::set<int> lefts{0};
  std::set<int> tops{0};
  for (const Shelf& shelf : _shelves) {
    if (shelf.Page != page) continue;
    // Pulled back to stay on the page, even if the place then covers other shelves.
    lefts.insert(std::min(shelf.Left + shelf.Width, PageSize - width));
    tops.insert(std::min(shelf.Top + shelf.Height, PageSize - height));
  }

  Shelf best{.LastUsedFrame = std::numeric_limits<int64_t>::max()};
  for (const int top : tops) {
    std::vector<Shelf> band;
    // Narrows the shelves down once for each top, so that the inner loop tests fewer.
    std::ranges::copy_if(_shelves, std::back_inserter(band), [&](const Shelf& shelf) {
      return shelf.Overlaps({page, 0, top, PageSize, height});
    });
    for (const int left : lefts) {
      Shelf place{page, left, top, width, height};
      for (const Shelf& shelf : band) {
        // A place is as fresh as the freshest shelf it would destroy. Free room keeps the stamp 0
        // and so beats used places.
        if (shelf.Overlaps(place)) place.LastUsedFrame = std::max(place.LastUsedFrame, shelf.LastUsedFrame);
      }
      if (place.LastUsedFrame < best.LastUsedFrame) best = place;
    }
  }
  return best;
}

// The previous frame counts too, since what it showed may not have been asked for again yet.
bool Atlas::IsOnShow(const Shelf& shelf) const { return shelf.LastUsedFrame >= _frame - 1; }

void Atlas::Empty(const Shelf& shelf) {
  std::erase_if(_entries, [&](const auto& entry) {
    if (entry.second.Home != &shelf) return false;
    // Find loads these keys again without regard to the budget until the next BeginFrame.
    if (IsOnShow(shelf)) _displaced.insert(entry.first);
    return true;
  });
}

}  // namespace lanternfall
