/*
 * Finds what a tap can reach by asking the input system itself rather than working out overlaps. A
 * control is probed at points of its touchable parts until one pixel makes it the press target;
 * that pixel is stored with the button for the caller to tap. Touch areas are computed separately,
 * from geometry alone, by passing a shrinking mask down the tree. Both walks stop at children that
 * take presses themselves.
 */
#include "playtest/screen_state.h"

#include <limits>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "playtest/game_state.h"

namespace lanternfall {
namespace {

// Fractions of a rectangle, from its middle out to its rim, where a mask shows round its window.
const std::vector<Vector2>& ProbePoints() {
  // Built once, on first use: 9 by 9 fractions make 81 points, starting with (0.5, 0.5) at
  // distance 0 and ending near the corners.
  static const std::vector<Vector2> Points = [] {
    constexpr float Steps[] = {0.01f, 0.1f, 0.23f, 0.37f, 0.5f, 0.63f, 0.77f, 0.9f, 0.99f};
    std::vector<Vector2> points;
    for (const float y : Steps) {
      for (const float x : Steps) points.emplace_back(x, y);
    }
    // Stable, so points equally far from the middle keep their row order and the same layout gives
    // the same pixel each time.
    std::ranges::stable_sort(points, {}, [](Vector2 point) { return Distance(point, Vector2(0.5f)); });
    return points;
  }();
  return Points;
}

bool TakesPresses(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* handler = dynamic_cast<const IPointerHandler*>(component.get());
    return handler && handler->TakesPresses() && handler->IsInteractable();
  });
}

// A touch on any part of a control climbs to it, so the parts are tried when its own rectangle fails.
std::optional<glm::ivec2> FindPixelThatPresses(const Node& target, const Node& part) {
  // Ends the search for the whole subtree, since children of an inactive part cannot be touched
  // either.
  if (!part.IsActiveSelf()) return std::nullopt;
  if (part.GetGraphic() && part.GetGraphic()->IsTouchable()) {
    const Viewport& viewport = Scene::Current().GetViewport();
    const Affine frame = part.GlobalTransform();
    const Rect rect = part.LocalRect();
    for (const Vector2& fraction : ProbePoints()) {
      // With a local rectangle from -50 to 50, the fraction 0.1 gives -50 + 100 * 0.1 = -40, which
      // the frame then carries to the canvas.
      const Vector2 exact = viewport.CanvasToPixel(frame.Apply(rect.Min + rect.Size() * fraction));
      const glm::ivec2 pixel(RoundToInt(exact.x), RoundToInt(exact.y));
      // Tests the rounded pixel and not the exact point, because rounding can cross an edge and
      // the pixel is what gets tapped. Another control on top makes the comparison fail, and the
      // next point is tried.
      if (Input::PressTargetAt(viewport.PixelToCanvas(pixel)) == &target) return pixel;
    }
  }
  for (const auto& child : part.Children()) {
    // A press on such a child goes to the child, so no point of it could reach the target.
    if (TakesPresses(*child)) continue;
    if (auto pixel = FindPixelThatPresses(target, *child)) return pixel;
  }
  return std::nullopt;
}

Rect Union(const Rect& a, const Rect& b) {
  // An empty rectangle still has corners, and merging them would stretch the result: 10 to 20
  // joined with an empty one at 0 would become 0 to 20.
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {{std::min(a.Min.x, b.Min.x), std::min(a.Min.y, b.Min.y)},
          {std::max(a.Max.x, b.Max.x), std::max(a.Max.y, b.Max.y)}};
}

// The bounds, in the outer frame, of a rectangle in the inner one.
Rect Bounds(const Affine& frame, const Rect& rect) {
  // All four corners are needed because the frame may rotate: a square from -1 to 1 turned by 45
  // degrees reaches about 1.41 each way.
  const Vector2 corners[] = {rect.Min, rect.Max, {rect.Min.x, rect.Max.y}, {rect.Max.x, rect.Min.y}};
  Rect bounds{frame.Apply(corners[0]), frame.Apply(corners[0])};
  for (const Vector2& corner : corners) {
    const Vector2 point = frame.Apply(corner);
    bounds = {{std::min(bounds.Min.x, point.x), std::min(bounds.Min.y, point.y)},
              {std::max(bounds.Max.x, point.x), std::max(bounds.Max.y, point.y)}};
  }
  return bounds;
}

// As the touches find them: a mask cuts off what lies under it, and a part that takes presses itself is a control of
// its own.
Rect TouchAreaOf(const Node& part, const Rect& mask) {
  if (!part.IsActiveSelf()) return {};
  Rect area;
  const Graphic* graphic = part.GetGraphic();
  if (graphic && graphic->IsTouchable()) area = Bounds(part.GlobalTransform(), graphic->TouchRect()).Intersection(mask);
  // The part's own clipping narrows the mask for its children only; its own touch rectangle was
  // cut by the mask from above. Nested masks therefore add up.
  const Rect inner =
      graphic && graphic->ClipsChildren() ? mask.Intersection(Bounds(part.GlobalTransform(), part.LocalRect())) : mask;
  for (const auto& child : part.Children()) {
    if (!TakesPresses(*child)) area = Union(area, TouchAreaOf(*child, inner));
  }
  return area;
}

}  // namespace

Rect TouchArea(const Node& control) {
  // Uses lowest() because min() of a float is the smallest positive value, which would cut off all
  // negative coordinates.
  const Rect everywhere{Vector2(std::numeric_limits<float>::lowest()), Vector2(std::numeric_limits<float>::max())};
  const Rect area = TouchAreaOf(control, everywhere);
  return area.IsEmpty() ? Rect{} : area;
}

std::vector<ReachableButton> ReachableButtons(Node& within) {
  std::vector<ReachableButton> buttons;
  within.Visit([&](Node& node) {
    if (!node.IsActiveInScene() || !TakesPresses(node)) return;
    if (const auto pixel = FindPixelThatPresses(node, node))
      buttons.push_back({node, node.Name(), OwnerOf(node), *pixel});
  });
  return buttons;
}

std::optional<ReachableButton> FindButton(std::string_view name, std::string_view owner) {
  std::optional<ReachableButton> topmost;
  Scene::Canvas().Visit([&](Node& node) {
    if (!node.IsActiveInScene() || (!name.empty() && node.Name() != name) || !TakesPresses(node)) return;
    // Name and owner are compared before the search for a pixel, which can cost 81 hit tests for
    // each touchable part.
    if (!owner.empty() && OwnerOf(node) != owner) return;
    // Each later match overwrites the earlier one, so the last in tree order wins. A match without
    // a reachable pixel leaves the earlier one in place.
    if (const auto pixel = FindPixelThatPresses(node, node)) topmost = {node, node.Name(), OwnerOf(node), *pixel};
  });
  return topmost;
}

std::vector<std::string> ActiveTexts() {
  std::vector<std::string> texts;
  for (Node* root : {&Scene::World(), &Scene::Canvas()}) {
    for (const Text* text : root->GetComponentsInChildren<Text>()) {
      if (text->IsActiveInScene()) texts.push_back(text->PlainText());
    }
  }
  // Compares the plain text, so a text whose tags were all it had is dropped too.
  std::erase(texts, "");
  return texts;
}

}  // namespace lanternfall
