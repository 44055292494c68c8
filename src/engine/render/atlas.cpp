#include "engine/render/atlas.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace lanternfall {
namespace {

// Repeats the picture's edges out to the cell's, so that filtering never pulls in a neighbour.
Bitmap Framed(const Bitmap& picture, int margin, int width, int height) {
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

// What cannot be loaded is reported once and then drawn as nothing.
template <class Load>
AtlasRegion Atlas::FindOrLoad(Key key, Load load) {
  if (const auto found = _regions.find(key); found != _regions.end()) return found->second;
  AtlasRegion region;
  if (!Guarded([&] { region = load(); })) region = Store(Bitmap(1, 1), 0);
  return _regions[key] = region;
}

AtlasRegion Atlas::Find(const Sprite& sprite) {
  return FindOrLoad(sprite.Index, [&] { return Store(_backend.Decode(sprite), Grain); });
}

AtlasRegion Atlas::Find(GlyphStyle glyph) {
  const Key key = FirstGlyphKey | Key{glyph.Swell} << 32 | Key{glyph.PixelSize} << 16 | glyph.Glyph;
  return FindOrLoad(key, [&] {
    const GlyphPicture drawn = Font::Current().Rasterize(glyph);
    AtlasRegion region = drawn.Picture.Pixels.empty() ? AtlasRegion{} : Store(drawn.Picture, 0);
    region.Bearing = drawn.Bearing;
    return region;
  });
}

AtlasRegion Atlas::White() {
  return FindOrLoad(WhiteKey, [&] {
    Bitmap dot(1, 1);
    dot.At(0, 0).fill(255);
    return Store(dot, Grain);
  });
}

AtlasRegion Atlas::Store(const Bitmap& picture, int margin) {
  const auto cellSide = [&](int side) { return (side + 2 * margin + Grain - 1) / Grain * Grain; };
  const int width = cellSide(picture.Width);
  const int height = cellSide(picture.Height);
  if (std::max(width, height) > PageSize) {
    throw std::runtime_error(fmt::format("A picture of {}x{} is too large to draw", picture.Width, picture.Height));
  }

  Shelf& shelf = ShelfFor(width, height);
  const int left = std::exchange(shelf.UsedWidth, shelf.UsedWidth + width);
  Bitmap cell = Framed(picture, margin, width, height);
  for (int level = 0; level < LevelCount; ++level) {
    if (level > 0) cell = Halved(cell);
    _backend.Write(shelf.Page, level, left >> level, shelf.Top >> level, cell);
  }

  const Vector2 size(picture.Width, picture.Height);
  const Vector2 lowerLeft(left + margin, shelf.Top + margin + picture.Height);
  const Vector2 upperRight = lowerLeft + Vector2(size.x, -size.y);
  return {shelf.Page, {lowerLeft / float{PageSize}, upperRight / float{PageSize}}, size};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool suits = shelf.Height >= height && shelf.Height <= 2 * height && shelf.UsedWidth + width <= PageSize;
    if (suits && (!best || shelf.Height < best->Height)) best = &shelf;
  }
  if (best) return *best;

  if (_usedHeight + height > PageSize) TurnPage();
  return _shelves.emplace_back(Shelf{_page, std::exchange(_usedHeight, _usedHeight + height), height});
}

void Atlas::TurnPage() {
  _shelves.push_back({_page, _usedHeight, PageSize - _usedHeight});
  _page = (_page + 1) % PageCount;
  _usedHeight = 0;
  if (std::erase_if(_shelves, [&](const Shelf& shelf) { return shelf.Page == _page; }) == 0) return;
  std::erase_if(_regions, [&](const auto& entry) { return entry.second.Page == _page; });
  ++_evictions;
}

}  // namespace lanternfall
