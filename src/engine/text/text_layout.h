#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace lanternfall {

struct TextFormat {
  float FontSize = 40;
  float LineHeight = 1.3f;  // In font sizes.
  float Alignment = 0.5f;   // 0 is left and 1 right.
  bool Wraps = true;
};

// Where the characters of a text go. Positions are measured from the point of its top edge that
// the lines are aligned to, y up.
struct TextLayout {
  // A text exactly as large as its box fits, whatever the rounding.
  static constexpr float Tolerance = 1.0001f;

  struct PlacedGlyph {
    uint16_t Glyph = 0;
    Vector2 Pen;
    float Size = 0;
    float Advance = 0;
  };

  std::vector<PlacedGlyph> Glyphs;  // One for each character.
  Vector2 Size;
};

// Breaks lines where Chinese typography allows: closing punctuation never starts one. A width of 0
// sets no limit. `scale` multiplies every font size, those in tags too. The result takes over the
// memory of `spent`, so that a ticking clock does not allocate.
TextLayout LayOutText(const RichText& text, const TextFormat& format, float width, float scale = 1,
                      TextLayout spent = {});

}  // namespace lanternfall
