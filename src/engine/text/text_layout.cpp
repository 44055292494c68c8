#include "engine/text/text_layout.h"

#include <linebreak.h>

#include "engine/text/font.h"

namespace lanternfall {
namespace {

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

// Whether a line may end after each character. Valid until the next call.
const std::vector<char>& FindBreaks(const RichText& text) {
  static std::vector<utf32_t> codes;
  static std::vector<char> breaks;
  codes.clear();
  for (const StyledCharacter& character : text) codes.push_back(character.Code);
  breaks.resize(codes.size());
  init_linebreak();
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  return breaks;
}

class LineSetter {
 public:
  LineSetter(const RichText& text, const TextFormat& format, float width, float scale, TextLayout spent)
      : _text(text), _format(format), _width(width), _breaks(FindBreaks(text)), _layout{std::move(spent.Glyphs)} {
    const Font& font = Font::Current();
    _layout.Glyphs.clear();
    for (const StyledCharacter& character : text) {
      const bool isControl = character.Code < ' ';
      const uint16_t glyph = font.GlyphOf(isControl ? ' ' : character.Code);
      const float size = character.Size.value_or(format.FontSize) * scale;
      _layout.Glyphs.push_back({.Glyph = glyph, .Size = size, .Advance = isControl ? 0 : font.Advance(glyph) * size});
    }
  }

  TextLayout SetLines() && {
    for (size_t start = 0; start < _text.size();) {
      const size_t end = FindLineEnd(start);
      SetLine(start, end);
      start = end;
    }
    return std::move(_layout);
  }

 private:
  size_t FindLineEnd(size_t start) const {
    size_t lastChance = start;
    float pen = 0;
    for (size_t i = start; i < _text.size(); ++i) {
      pen += _layout.Glyphs[i].Advance;
      const bool overruns =
          _format.Wraps && _width > 0 && pen > _width * TextLayout::Tolerance && !IsBlank(_text[i].Code);
      if (overruns && i > start) return lastChance > start ? lastChance : i;
      if (_text[i].Code == '\n') return i + 1;
      if (_breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    }
    return _text.size();
  }

  // A line takes its font size; the spacing goes between lines, not above the first or below the last.
  void SetLine(size_t start, size_t end) {
    float size = 0;
    float pen = 0;
    float inkWidth = 0;
    for (size_t i = start; i < end; ++i) {
      size = std::max(size, _layout.Glyphs[i].Size);
      _layout.Glyphs[i].Pen.x = pen;
      pen += _layout.Glyphs[i].Advance;
      if (!IsBlank(_text[i].Code)) inkWidth = pen;
    }

    const float top = _layout.Size.y + (start > 0 ? size * (_format.LineHeight - 1) : 0);
    const Vector2 origin(-inkWidth * _format.Alignment, -top - size * (0.5f + Font::Midline));
    for (size_t i = start; i < end; ++i) _layout.Glyphs[i].Pen += origin;
    _layout.Size = {std::max(_layout.Size.x, inkWidth), top + size};
  }

  const RichText& _text;
  const TextFormat& _format;
  float _width;
  const std::vector<char>& _breaks;
  TextLayout _layout;
};

}  // namespace

TextLayout LayOutText(const RichText& text, const TextFormat& format, float width, float scale, TextLayout spent) {
  if (text.empty()) return {};
  return LineSetter(text, format, width, scale, std::move(spent)).SetLines();
}

}  // namespace lanternfall
