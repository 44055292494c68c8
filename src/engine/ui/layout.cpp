/*
 * Sizes and positions a node's active children as one line or as a grid. Both layouts add up the
 * room their children need, pass that total to Place, and center children inside the block it
 * returns. Place may resize the node, so it runs before the children are positioned. Y points up,
 * so columns and grid rows count down from the block's Max.y.
 */
#include "engine/ui/layout.h"

#include "engine/templates/properties.h"

namespace lanternfall {

void Layout::Describe(Properties& properties) {
  properties.Value("spacing", _spacing);
  properties.Value("padding", _padding);
  properties.Place("gravity", _alignment);
  properties.Value("fitContent", _fitsContent);
}

Rect Layout::Place(Vector2 total, bool fitsWidth, bool fitsHeight) const {
  Node& node = GetNode();
  if (_fitsContent) {
    const Vector2 needed = total + _padding * 2.0f;
    node.SetSize({fitsWidth ? needed.x : node.Size().x, fitsHeight ? needed.y : node.Size().y});
  }
  // Read after SetSize, so that the block is placed in the new rectangle.
  const Rect rect = node.LocalRect();
  // The alignment shares out the room left over. In a node 300 wide with padding 10 and a total of
  // 100, 180 is free, so 0.5 starts the block at 10 + 90 = 100.
  const Vector2 corner = rect.Min + _padding + (rect.Size() - _padding * 2.0f - total) * _alignment;
  return {corner, corner + total};
}

void Layout::CenterAt(Node& child, Vector2 center) { child.SetLocalPosition(center - child.LocalRect().Center()); }

void LineLayout::Describe(Properties& properties) {
  Layout::Describe(properties);
  properties.Value("squeeze", _squeezes);
}

void LineLayout::UpdateLayout() {
  const int across = 1 - _axis;
  Vector2 total;
  // Starts at -1 so that n children give n - 1 gaps. Without children it stays negative and is
  // raised to 0 below.
  float gapCount = -1;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    total[_axis] += child->Size()[_axis];
    total[across] = std::max(total[across], child->Size()[across]);
    ++gapCount;
  }

  float gap = _spacing[_axis];
  if (_squeezes && gapCount > 0) {
    // A line that takes its size from its children narrows its gaps to fit its parent, but never overlaps them.
    const Node* parent = GetNode().Parent();
    const bool fitsParent = FitsContent() && parent;
    const float room = fitsParent ? parent->Size()[_axis] : GetNode().Size()[_axis];
    // Five children of 100 in a room of 460 get (460 - 500) / 4 = -10, an overlap of 10.
    gap = std::min(gap, (room - total[_axis]) / gapCount);
    if (fitsParent) gap = std::max(gap, 0.0f);
  }
  total[_axis] += gap * std::max(gapCount, 0.0f);

  const Rect block = Place(total, _axis == 0, _axis == 1);
  float travelled = 0;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    const Vector2 size = child->Size();
    Vector2 center = block.Min + (total - size) * _alignment + size * 0.5f;
    center[_axis] = _axis == 0 ? block.Min.x + travelled + size.x / 2 : block.Max.y - travelled - size.y / 2;
    CenterAt(*child, center);
    travelled += size[_axis] + gap;
  }
}

void GridLayout::Describe(Properties& properties) {
  Layout::Describe(properties);
  properties.Value("cell", _cell);
  properties.Value("columns", _columns);
  properties.Value("centerLastRow", _centersLastRow);
  // UpdateLayout divides by the column count.
  if (_columns < 1) properties.Fail("a grid needs at least one column");
}

void GridLayout::UpdateLayout() {
  const auto& children = GetNode().Children();
  const auto count = static_cast<int>(std::ranges::count_if(children, &Node::IsActiveSelf));
  const int rows = (count + _columns - 1) / _columns;
  const Vector2 pitch = _cell + _spacing;
  // The pitch counts a gap after the last cell too, which is taken off again. An empty grid keeps
  // the height of one row.
  const Rect block = Place(Vector2(_columns, std::max(rows, 1)) * pitch - _spacing, false, true);

  int index = 0;
  for (const auto& child : children) {
    if (!child->IsActiveSelf()) continue;
    Vector2 place(index % _columns, index / _columns);
    // With 7 children in 3 columns, the third row has 2 cells free and moves right by 1, which
    // puts its only child in the middle.
    if (_centersLastRow && index / _columns == rows - 1) place.x += static_cast<float>(rows * _columns - count) / 2;
    const Vector2 fromCorner = place * pitch + _cell * 0.5f;
    CenterAt(*child, {block.Min.x + fromCorner.x, block.Max.y - fromCorner.y});
    ++index;
  }
}

}  // namespace lanternfall
