/*
 * Draws a laid-out text as quads from the glyph atlas, the outlines in one pass and the fills in
 * the next. Draw places the text in the node's rectangle and moves the frame to the point that
 * pens are measured from; its call to ContentSize also brings up to date the layout that DrawPass
 * reads directly. GlyphSizer picks the pixel size for a glyph and converts back to the node's
 * units.
 */
#include "engine/core/time.h"
#include "engine/render/draw_context.h"
#include "engine/text/text.h"

namespace lanternfall {
namespace {

constexpr float BoldSwell = 0.016f;  // In font sizes, as is the wave's height.
constexpr float WaveHeight = 0.09f;
constexpr double WaveSpeed = 6;  // Radians a second.
constexpr double WaveLag = 0.7;  // Radians from one character to the next.

// Chooses the size at which glyphs are rasterised. Unscaled on the canvas they get their exact size and
// sit on whole pixels; shrunk or slightly grown they reuse it; otherwise they take the next of a few steps.
class GlyphSizer {
 public:
  explicit GlyphSizer(const DrawContext& context) : _restScale(context.PixelsPerCanvasUnit) {
    const Affine& frame = context.NodeToPixels;
    _scale = std::max(Length(frame.XAxis), Length(frame.YAxis));
    _usesRestSize = !context.IsInWorld && _scale <= _restScale * LargestStretch;
    // Neither turned nor scaled; where the text lies does not matter.
    _isAtRest =
        _usesRestSize && Distance(frame.XAxis, {_restScale, 0}) + Distance(frame.YAxis, {0, _restScale}) < 1e-4f;
  }

  bool IsAtRest() const { return _isAtRest; }

  float PixelSize(float fontSize) const {
    // Two steps to a doubling, rounded up: 20 pixels become step 9, which is 22.6 and rounds to
    // 23. Nearby sizes then share their pictures.
    const float step = std::ceil(std::log2(std::max(fontSize * _scale, SmallestStep)) * StepsPerDoubling);
    const float pixels = _usesRestSize ? fontSize * _restScale : std::exp2(step / StepsPerDoubling);
    return std::clamp(std::round(pixels), 1.0f, LargestPixelSize);
  }

  // The size of one of the glyph's pixels in the node's units.
  float UnitsPerPixel(float fontSize, float pixelSize) const {
    // At the rest size a glyph's pixel stays one canvas pixel even after rounding, say from 40.4
    // to 40. At the largest size the picture may be too small, so it is stretched to the font
    // size.
    return _usesRestSize && pixelSize < LargestPixelSize ? 1 / _restScale : fontSize / pixelSize;
  }

  Vector2 Snap(Vector2 pen) const { return _usesRestSize ? Rounded(pen * _restScale) / _restScale : pen; }
  static Vector2 Rounded(Vector2 point) { return {std::round(point.x), std::round(point.y)}; }

 private:
  static constexpr float LargestStretch = 1.15f;
  static constexpr float StepsPerDoubling = 2;
  static constexpr float SmallestStep = 16;
  static constexpr float LargestPixelSize = 256;

  float _restScale;
  float _scale;
  bool _usesRestSize;
  bool _isAtRest;
};

}  // namespace

void Text::Draw(DrawContext& context) const {
  const Rect rect = GetNode().LocalRect();
  const Vector2 size = ContentSize();
  const Vector2 alignment(_format.Alignment, _verticalAlignment);
  const Vector2 lowerLeft = rect.Min + (rect.Size() - size) * alignment;
  const float overhang = _format.FontSize / 2;
  if (!context.IsVisible({lowerLeft - overhang, lowerLeft + size + overhang})) return;

  Affine& frame = context.NodeToPixels;
  frame.Origin = frame.Apply(lowerLeft + size * Vector2(alignment.x, 1));
  if (GlyphSizer(context).IsAtRest()) frame.Origin = GlyphSizer::Rounded(frame.Origin);
  // All outlines go first, so that none covers the fill of a neighbour.
  if (_outlineWidth > 0) DrawPass(context, Pass::Outline);
  DrawPass(context, Pass::Fill);
}

void Text::DrawPass(const DrawContext& context, Pass pass) const {
  const GlyphSizer sizer(context);
  for (size_t i = 0; i < std::min(_visibleCount, _characters.size()); ++i) {
    const StyledCharacter& character = _characters[i];
    const TextLayout::PlacedGlyph& placed = _layout.Glyphs[i];
    Vector2 pen = sizer.Snap(placed.Pen);
    if (character.IsWaving) {
      // Added after snapping, so the wave can glide between pixels. At size 40 it swings 3.6 units
      // each way.
      pen.y += static_cast<float>(std::sin(Time::RealNow() * WaveSpeed - i * WaveLag)) * WaveHeight * placed.Size;
    }
    if (!context.IsVisible({pen - placed.Size / 2, pen + placed.Size * 1.5f})) continue;

    const float pixelSize = sizer.PixelSize(placed.Size);
    const float unit = sizer.UnitsPerPixel(placed.Size, pixelSize);
    const float boldness = _isBold || character.IsBold ? BoldSwell * placed.Size : 0;
    const float swell = boldness + (pass == Pass::Outline ? _outlineWidth : 0);
    // Swell over unit is in pixels, and times 4 in quarters: 0.64 units at 0.5 units a pixel are
    // 1.28 pixels, stored as 5.
    const AtlasRegion region = context.Atlas().Find(
        {placed.Glyph, static_cast<uint16_t>(pixelSize), static_cast<uint16_t>(RoundToInt(swell / unit * 4))});

    const Color fill = character.Tint.value_or(GetColor().WithAlpha(1));
    // A tint's transparency fades its outline as well.
    const Color color = pass == Pass::Outline ? _outlineColor.WithAlpha(_outlineColor.a * fill.a) : fill;
    const Vector2 corner = pen + region.Bearing * unit;
    context.DrawQuad({corner, corner + region.Size * unit}, region, color.WithAlpha(color.a * Alpha()));
  }
}

}  // namespace lanternfall
