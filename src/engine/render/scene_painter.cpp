/*
 * Walks the node tree to collect strokes, each a graphic with the context it draws in, and then
 * has them fill the draw list in order. Transform, alpha and clip are gathered on the way down.
 * Drawing is separate from collecting, so it can be repeated when the atlas evicts something.
 */
#include "engine/render/scene_painter.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace lanternfall {

glm::ivec2 ScenePainter::ViewPixels() {
  const Viewport& viewport = Scene::Current().GetViewport();
  const Vector2 size = viewport.CanvasSize() * viewport.PixelsPerUnit();
  return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

const DrawList& ScenePainter::Paint(Loading loading) {
  _atlas.BeginFrame(loading);
  CollectScene();
  // Making room in the atlas can take away a picture that this frame has used already.
  for (int attempt = 0; attempt <= Atlas::PageCount; ++attempt) {
    const int evictions = _atlas.Evictions();
    _list.Clear();
    // Copied on purpose: a graphic may change its context while drawing, and another attempt needs
    // the collected one.
    for (Stroke stroke : _strokes) stroke.Look->Draw(stroke.Context);
    if (_atlas.Evictions() == evictions) break;
  }
  return _list;
}

void ScenePainter::CollectScene() {
  const Vector2 size = ViewPixels();
  const float scale = Scene::Current().GetViewport().PixelsPerUnit();
  DrawContext canvas(_list, _atlas);
  canvas.PixelsPerCanvasUnit = scale;
  canvas.Clip = {{0, 0}, size};
  // The canvas has its origin at the middle of the view, hence the half size.
  canvas.NodeToPixels = canvas.SpaceToPixels = {{scale, 0}, {0, scale}, size / 2.0f};
  DrawContext world = canvas;
  world.IsInWorld = true;
  world.NodeToPixels = world.SpaceToPixels = canvas.SpaceToPixels * Scene::MainCamera().ViewTransform();

  _strokes.clear();
  Collect(Scene::World(), world);
  // Sorted before the canvas is collected, so only the world's strokes move. `TreeOrder` settles
  // equal orders, as this sort is not stable.
  std::ranges::sort(_strokes, {}, [](const Stroke& s) { return std::pair(s.Look->Order(), s.TreeOrder); });
  Collect(Scene::Canvas(), canvas);
}

// The context is passed by value, so what a node changes reaches its descendants but not its
// siblings.
void ScenePainter::Collect(const Node& node, DrawContext context) {
  if (const CanvasGroup* group = node.GetGroup()) context.Alpha *= Clamp01(group->Alpha());
  context.NodeToPixels = context.NodeToPixels * node.LocalTransform();
  if (context.Alpha <= 0 || context.NodeToPixels.Determinant() == 0) return;

  if (const Graphic* graphic = node.GetGraphic()) {
    if (graphic->Alpha() > 0) _strokes.push_back({graphic, context, _strokes.size()});
    // The stroke above already holds the wider clip, so a graphic is not cut by its own rectangle.
    if (graphic->ClipsChildren()) context.Clip = context.Clip.Intersection(context.PixelBounds(node.LocalRect()));
    if (context.Clip.IsEmpty()) return;
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) Collect(*child, context);
  }
}

}  // namespace lanternfall
