#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/render/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace lanternfall {

// One way of drawing one glyph.
struct GlyphStyle {
  uint16_t Glyph = 0;
  uint16_t PixelSize = 0;
  uint16_t Swell = 0;  // How far the shape is widened on every side, in quarter pixels.
};

struct GlyphPicture {
  Bitmap Picture;   // White, inside a clear margin. Empty for a space.
  Vector2 Bearing;  // From the pen to the picture's lower left corner.
};

// The game's one typeface. Measures are fractions of the font size.
class Font : public Service<Font> {
 public:
  static constexpr const char* Path = "Fonts/Main.ttf";
  static constexpr uint16_t MissingGlyph = 0;
  // How far the middle of a Chinese character or a digit lies above the baseline.
  static constexpr float Midline = 0.36f;

  Font();

  uint16_t GlyphOf(char32_t code) const;
  float Advance(uint16_t glyph) const;
  GlyphPicture Rasterize(GlyphStyle style);

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
  FT_FaceRec_* _face = nullptr;  // Ends with the library.
};

}  // namespace lanternfall
