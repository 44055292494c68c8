#pragma once

#include <vector>

#include "engine/render/draw_context.h"

namespace lanternfall {

class Graphic;
class Node;

// Turns the scene into one list of triangles: the world by order and then by the tree, and the canvas
// above it by the tree alone. Once it has seen a scene it paints it again without allocating.
class ScenePainter {
 public:
  explicit ScenePainter(AtlasBackend& backend) : _atlas(backend) {}

  // The size of the window without its letterbox.
  static glm::ivec2 ViewPixels();

  // Valid until the next call.
  const DrawList& Paint(Loading loading = Loading::Complete);

 private:
  struct Stroke {
    const Graphic* Look;
    DrawContext Context;
    size_t TreeOrder;
  };

  void CollectScene();
  void Collect(const Node& node, DrawContext context);

  Atlas _atlas;
  DrawList _list;
  std::vector<Stroke> _strokes;
};

}  // namespace lanternfall
