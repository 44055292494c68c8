#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace lanternfall {

// A straight line between two global points, of the world or the canvas, wherever its node lies. It is
// solid, or a row of dashes; with a round sprite and dashes as long as they are wide, it is dotted.
class LineRenderer final : public Graphic {
 public:
  Vector2 StartPoint() const { return _start; }
  Vector2 EndPoint() const { return _end; }
  void SetPoints(Vector2 start, Vector2 end) {
    _start = start;
    _end = end;
  }

  void Draw(DrawContext& context) const override;
  void Describe(Properties& properties) override;

 private:
  Vector2 _start;
  Vector2 _end;
  float _width = 1;
  float _dash = 0;
  float _gap = 0;
  const Sprite* _sprite = nullptr;
};

}  // namespace lanternfall
