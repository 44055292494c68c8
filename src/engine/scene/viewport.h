#pragma once

#include "engine/core/math.h"

namespace lanternfall {

// Where the canvas lies in a window: as large as fits, and letterboxed when the shapes differ.
class Viewport {
 public:
  static constexpr float CanvasWidth = 1080;
  static constexpr float MinCanvasHeight = 1920;
  static constexpr float MaxCanvasHeight = 2520;

  explicit Viewport(Vector2 windowPixels = {CanvasWidth, MinCanvasHeight})
      : _window(std::max(windowPixels.x, 1.0f), std::max(windowPixels.y, 1.0f)),
        _canvas(CanvasWidth, std::clamp(CanvasWidth * _window.y / _window.x, MinCanvasHeight, MaxCanvasHeight)) {}

  Vector2 WindowSize() const { return _window; }
  Vector2 CanvasSize() const { return _canvas; }
  float PixelsPerUnit() const { return std::min(_window.x / _canvas.x, _window.y / _canvas.y); }

  // Pixels count from the window's top left; canvas points from its centre, y up.
  Vector2 PixelToCanvas(Vector2 pixel) const { return (pixel - _window * 0.5f) * Vector2(1, -1) / PixelsPerUnit(); }
  Vector2 CanvasToPixel(Vector2 point) const { return _window * 0.5f + point * Vector2(1, -1) * PixelsPerUnit(); }

 private:
  Vector2 _window;
  Vector2 _canvas;
};

}  // namespace lanternfall
