/*
 * Keeps a text's markup, its parsed characters and a cached layout in step with the node's size.
 * CurrentLayout lays the characters out again when the text or the limits have changed, trying
 * smaller scales until the result fits; content size, overflow and missing glyphs are all read
 * from it.
 */
#include "engine/text/text.h"

#include "engine/templates/properties.h"
#include "engine/text/font.h"

namespace lanternfall {

void Text::SetText(std::string markup) {
  // Done even for the same markup, so setting a half-typed text again shows it whole.
  _visibleCount = AllCharacters;
  if (markup == _markup) return;
  _markup = std::move(markup);
  _characters = ParseRichText(_markup, std::move(_characters));
  _layoutLimits.reset();
}

bool Text::LacksGlyph() const {
  return std::ranges::any_of(CurrentLayout().Glyphs, [](auto& placed) { return placed.Glyph == Font::MissingGlyph; });
}

void Text::Describe(Properties& properties) {
  Graphic::Describe(properties);
  std::string markup;
  Vector2 alignment(0.5f);
  properties.Value("text", markup);
  properties.Place("align", alignment);
  properties.Value("fontSize", _format.FontSize);
  properties.Value("lineHeight", _format.LineHeight);
  properties.Value("wrap", _format.Wraps);
  properties.Value("fitWidth", _fitsWidth);
  properties.Value("fitHeight", _fitsHeight);
  properties.Value("bold", _isBold);
  properties.Value("outline", _outlineWidth);
  properties.Value("outlineColor", _outlineColor);
  if (properties.Has("shrinkTo")) properties.Value("shrinkTo", _smallestFontSize.emplace());
  if (_format.FontSize <= 0 || _smallestFontSize.value_or(1) <= 0) properties.Fail("a font size must be above 0");

  _format.Alignment = alignment.x;
  _verticalAlignment = alignment.y;
  SetText(std::move(markup));
}

void Text::UpdateLayout() {
  if (!_fitsWidth && !_fitsHeight) return;
  const Vector2 size = GetNode().Size();
  GetNode().SetSize({_fitsWidth ? ContentSize().x : size.x, _fitsHeight ? ContentSize().y : size.y});
}

Vector2 Text::Limits() const {
  const Vector2 size = GetNode().Size();
  // A fitted axis must not limit the layout, since its size comes from the layout.
  return {_fitsWidth ? 0 : std::max(size.x, 0.0f), _fitsHeight ? 0 : std::max(size.y, 0.0f)};
}

bool Text::Fits(const TextLayout& layout) const {
  const Vector2 limits = Limits() * TextLayout::Tolerance;
  return (limits.x == 0 || layout.Size.x <= limits.x) && (limits.y == 0 || layout.Size.y <= limits.y);
}

const TextLayout& Text::CurrentLayout() const {
  constexpr float ShrinkStep = 0.05f;
  const Vector2 limits = Limits();
  // Stores the new limits while comparing the old. An empty optional equals no value, so a reset
  // forces a new layout.
  if (std::exchange(_layoutLimits, limits) == limits) return _layout;

  // With a font size of 40, a shrinkTo of 20 gives 0.5. Without one this is 1, and the loop ends
  // after a single pass.
  const float smallestScale = _smallestFontSize.value_or(_format.FontSize) / _format.FontSize;
  for (float scale = 1;; scale = std::max(scale - ShrinkStep, smallestScale)) {
    _layout = LayOutText(_characters, _format, limits.x, scale, std::move(_layout));
    // At the smallest scale the layout is kept even if it overflows.
    if (scale <= smallestScale || Fits(_layout)) return _layout;
  }
}

}  // namespace lanternfall
