#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <cctype>

#include "engine/text/font.h"

namespace lanternfall {
namespace {

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

bool IsIdeograph(char32_t code) { return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF); }
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

// Marks that sit beside a word: Chinese and full-width punctuation, dashes, quotes and ellipses, and ASCII's.
bool IsPunctuation(char32_t code) {
  const bool isAscii = code < 0x80 && std::ispunct(static_cast<int>(code));
  return isAscii || (code >= 0x2010 && code <= 0x206F) || (code >= 0x3000 && code <= 0x303F) ||
         (code >= 0xFF01 && code <= 0xFF0F) || (code >= 0xFF1A && code <= 0xFF20) ||
         (code >= 0xFF3B && code <= 0xFF40) || (code >= 0xFF5B && code <= 0xFF65);
}

// Whether a line may end after each character. Valid until the next call. Beyond what Chinese allows, a coloured
// name stays whole, and a number keeps the measure word after it: "12枚" is one word to a reader.
const std::vector<char>& FindBreaks(const RichText& text) {
  static std::vector<utf32_t> codes;
  static std::vector<char> breaks;
  codes.clear();
  for (const StyledCharacter& character : text) codes.push_back(character.Code);
  breaks.resize(codes.size());
  init_linebreak();
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (breaks[i] != LINEBREAK_ALLOWBREAK) continue;
    const bool isInName = text[i].Tint && text[i].Tint == text[i + 1].Tint && !IsBlank(text[i].Code);
    const bool isCount = IsDigit(text[i].Code) && IsIdeograph(text[i + 1].Code);
    if (isInName || isCount) breaks[i] = LINEBREAK_NOBREAK;
  }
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
      const size_t end = WithoutOrphan(start, FindLineEnd(start));
      SetLine(start, end);
      start = end;
    }
    return std::move(_layout);
  }

 private:
  // A last line of one character, and perhaps its stop, looks left behind: the line before gives it company, if
  // that line can end earlier and the last still fits.
  size_t WithoutOrphan(size_t start, size_t end) const {
    if (!_format.Wraps || _width <= 0 || end >= _text.size() || _text[end - 1].Code == '\n') return end;
    float rest = 0;
    int restCharacters = 0;
    for (size_t i = end; i < _text.size(); ++i) {
      if (_text[i].Code == '\n') return end;
      rest += _layout.Glyphs[i].Advance;
      if (!IsBlank(_text[i].Code) && !IsPunctuation(_text[i].Code)) ++restCharacters;
    }
    if (restCharacters != 1) return end;
    for (size_t earlier = end - 1; earlier > start + 1; --earlier) {
      rest += _layout.Glyphs[earlier].Advance;
      if (rest > _width * TextLayout::Tolerance) return end;
      if (_breaks[earlier - 1] == LINEBREAK_ALLOWBREAK) return earlier;
    }
    return end;
  }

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
