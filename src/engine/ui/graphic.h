#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace lanternfall {

class DrawContext;

// The look of a node, in the world or on the canvas. A node has at most one.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // In the world a higher order draws later. The canvas goes by the tree alone.
  int Order() const { return _order; }
  // Whether what lies under the node is cut off at its rectangle, for eyes and fingers alike.
  bool ClipsChildren() const { return _clipsChildren; }

  bool IsTouchable() const { return _isTouchable; }
  void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }
  // Whether a touch at this point of the node's frame lands here. The colour's alpha plays no part.
  virtual bool Catches(Vector2 point) const;
  // Where in the node's frame a touch may land: its rectangle, widened by any padding.
  Rect TouchRect() const;

  virtual void Draw(DrawContext& context) const = 0;

  void Describe(Properties& properties) override;

 protected:
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }
  bool HasTouchPadding() const { return _touchPadding != Vector2(); }

 private:
  Color _color;
  int _order = 0;
  bool _clipsChildren = false;
  bool _isTouchable = false;
  Vector2 _touchPadding;
};

}  // namespace lanternfall
