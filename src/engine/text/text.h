#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace lanternfall {

// Rich text in the node's rectangle; see `ParseRichText` for the tags. Sizes are in the node's units,
// so a font size is about 40 on the canvas and about 0.26 in the world. On an axis where the rectangle
// has no size, nothing wraps, shrinks or overflows.
class Text final : public Graphic {
 public:
  const std::string& GetText() const { return _markup; }
  void SetText(std::string markup);
  std::string PlainText() const { return ToPlainText(_characters); }

  float FontSize() const { return _format.FontSize; }
  void SetOutlineColor(Color color) { _outlineColor = color; }

  // The room that the lines take up.
  Vector2 ContentSize() const { return CurrentLayout().Size; }
  bool Overflows() const { return !Fits(CurrentLayout()); }
  bool LacksGlyph() const;

  void Draw(DrawContext& context) const override;
  void Describe(Properties& properties) override;

 private:
  friend class Typewriter;

  enum class Pass { Outline, Fill };

  static constexpr size_t AllCharacters = std::numeric_limits<size_t>::max();

  void UpdateLayout() override;

  // The rectangle's size, with 0 on an axis that sets no limit.
  Vector2 Limits() const;
  bool Fits(const TextLayout& layout) const;
  const TextLayout& CurrentLayout() const;
  void DrawPass(const DrawContext& context, Pass pass) const;

  std::string _markup;
  RichText _characters;
  size_t _visibleCount = AllCharacters;

  TextFormat _format;
  float _verticalAlignment = 0.5f;  // 0 is the bottom.
  std::optional<float> _smallestFontSize;
  bool _fitsWidth = false;
  bool _fitsHeight = false;
  bool _isBold = false;
  float _outlineWidth = 0;
  Color _outlineColor = colors::Black;

  mutable TextLayout _layout;
  mutable std::optional<Vector2> _layoutLimits;  // None while the layout is out of date.
};

}  // namespace lanternfall
