/*
 * Opens the typeface through FreeType, measures glyphs in its unscaled units and draws them as
 * white pictures. Rasterize sets the size on the shared face and loads a glyph into its slot;
 * Render copies that glyph, widens it if asked and turns it into a bitmap, which ToPicture repacks
 * with a margin. An error that CheckFreeType sees becomes a runtime_error naming the font's path.
 */
#include "engine/text/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

#include "engine/core/scope_exit.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

constexpr int UnitsPerQuarterPixel = 16;

void CheckFreeType(FT_Error error, std::string_view action) {
  if (error) throw std::runtime_error(fmt::format("{}: cannot {} (FreeType error {})", Font::Path, action, error));
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};

  Bitmap picture(width + 2, height + 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x + 1, y + 1).fill(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
  }
  // The glyph's top is measured upwards from the baseline: a top of 20 and a height of 24 put the
  // lower edge at -4, and the margin makes it -5.
  return {std::move(picture), Vector2(glyph.left - 1, glyph.top - height - 1)};
}

// The loaded glyph itself, widened by the stroker if there is one.
GlyphPicture Render(FT_GlyphSlot slot, FT_Stroker stroker) {
  FT_Glyph glyph = nullptr;
  // Captured by reference, as the calls below free the glyph they are given and put a new one in
  // its place.
  const ScopeExit release([&] { FT_Done_Glyph(glyph); });
  CheckFreeType(FT_Get_Glyph(slot, &glyph), "copy a glyph");
  if (stroker) CheckFreeType(FT_Glyph_StrokeBorder(&glyph, stroker, false, true), "outline a glyph");
  CheckFreeType(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true), "draw a glyph");
  return ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

}  // namespace

Font::Font() : _library(nullptr, &FT_Done_FreeType) {
  const std::string file = Resources::Current().Locate(Path).value_or("");
  FT_Library library = nullptr;
  CheckFreeType(FT_Init_FreeType(&library), "start");
  // Owned before the face is opened, so that a failure there still frees the library.
  _library.reset(library);
  CheckFreeType(FT_New_Face(library, file.c_str(), 0, &_face), "open the font");
}

uint16_t Font::GlyphOf(char32_t code) const { return static_cast<uint16_t>(FT_Get_Char_Index(_face, code)); }

float Font::Advance(uint16_t glyph) const {
  FT_Fixed advance = 0;
  CheckFreeType(FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance), "measure a glyph");
  return static_cast<float>(advance) / _face->units_per_EM;
}

GlyphPicture Font::Rasterize(GlyphStyle style) {
  CheckFreeType(FT_Set_Pixel_Sizes(_face, 0, style.PixelSize), "set a size");
  CheckFreeType(FT_Load_Glyph(_face, style.Glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
  if (style.Swell == 0) return Render(_face->glyph, nullptr);

  FT_Stroker stroker = nullptr;
  CheckFreeType(FT_Stroker_New(_library.get(), &stroker), "outline a glyph");
  const ScopeExit release([&] { FT_Stroker_Done(stroker); });
  FT_Stroker_Set(stroker, style.Swell * UnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  return Render(_face->glyph, stroker);
}

}  // namespace lanternfall
