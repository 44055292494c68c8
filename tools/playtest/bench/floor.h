#pragma once

#include "platform/gl/gl_objects.h"
#include "platform/sdl/gl_window.h"

namespace lanternfall {

// What the game is measured against: a bare window that blends two full-screen quads and 800 cell-sized
// ones from one texture, in one call.
class Floor {
 public:
  explicit Floor(glm::ivec2 size);

  // Returns when the driver has finished.
  void DrawFrame() const;

 private:
  static constexpr int QuadCount = 2 + 800;
  static constexpr int TextureSize = 512;

  GlWindow _window;
  GlProgram _program;
};

}  // namespace lanternfall
