#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace lanternfall {

// Places its node's active children every frame, by their sizes and regardless of their scales.
class Layout : public Component {
 public:
  void Describe(Properties& properties) override;

 protected:
  // The rectangle that children of that total size take up in the node.
  Rect Place(Vector2 total, bool fitsWidth, bool fitsHeight) const;
  static void CenterAt(Node& child, Vector2 center);
  bool FitsContent() const { return _fitsContent; }

  Vector2 _spacing;
  // Where the children gather, as fractions of the free room.
  Vector2 _alignment{0.5f, 0.5f};

 private:
  Vector2 _padding;
  // Whether the node takes its size from its children, along the way in which they add up.
  bool _fitsContent = false;
};

// Children one after the other.
class LineLayout : public Layout {
 public:
  void Describe(Properties& properties) override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  void UpdateLayout() override;

  int _axis;
  // Whether children that do not fit overlap evenly in place of running over. With `fitContent`, the gaps narrow
  // until the line fits its parent, and no further.
  bool _squeezes = false;
};

// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Equal cells, filled row by row from the top left.
class GridLayout final : public Layout {
 public:
  void Describe(Properties& properties) override;

 private:
  void UpdateLayout() override;

  Vector2 _cell{100, 100};
  int _columns = 1;
  // Whether a last row that is not full is centred under the others.
  bool _centersLastRow = false;
};

}  // namespace lanternfall
