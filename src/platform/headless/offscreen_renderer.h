#pragma once

#include "engine/scene/scene.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/gl_window.h"

namespace lanternfall {

// Takes pictures of the running engine without a display, at the size that its window has now.
class OffscreenRenderer {
 public:
  Bitmap Capture() {
    _renderer.DrawFrame();
    return _renderer.ReadFrame();
  }

  GlRenderer& Renderer() { return _renderer; }

 private:
  GlWindow _window{GlWindow::Kind::Offscreen, Scene::Current().GetViewport().WindowSize()};
  GlRenderer _renderer;
};

}  // namespace lanternfall
