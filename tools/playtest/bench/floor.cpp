/*
 * Sets up a bare OpenGL scene once and then draws it on demand, as a yardstick for the game's
 * frames. The constructor leaves texture, blending and program bound, and DrawFrame relies on that
 * state.
 */
#include "playtest/bench/floor.h"

#include <vector>

#include "engine/render/bitmap.h"

namespace lanternfall {
namespace {

// A cell is 0.35 of the 10 units that the camera sees from top to bottom. They overlap, in 20 columns of 40.
constexpr const char* FloorVertex = R"(
out vec2 uv;
const vec2 Corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
const vec2 CellSize = vec2(0.035 * 16.0 / 9.0, 0.035);
void main() {
  int cell = gl_VertexID / 6 - 2;
  vec2 corner = Corners[gl_VertexID % 6];
  uv = cell < 0 ? corner : corner * CellSize;
  vec2 origin = cell < 0 ? vec2(0) : vec2(cell % 20, cell / 20) / vec2(19, 39) * (1.0 - CellSize);
  gl_Position = vec4((origin + uv) * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FloorFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

}  // namespace

// The texture ends with the context.
Floor::Floor(glm::ivec2 size) : _window(GlWindow::Kind::Offscreen, size), _program(FloorVertex, FloorFragment) {
  // Half-transparent pixels, so that every quad really has to be blended with what lies below it.
  const std::vector<Pixel> pixels(size_t{TextureSize} * TextureSize, {90, 60, 30, 128});
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Only level 0 is uploaded. The default filter expects mipmaps, and without them the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
  _program.Use();
}

void Floor::DrawFrame() const {
  glClear(GL_COLOR_BUFFER_BIT);
  // No vertex data is fed in, since the shader works out 802 * 6 = 4812 corners from gl_VertexID.
  glDrawArrays(GL_TRIANGLES, 0, QuadCount * 6);
  glFinish();
}

}  // namespace lanternfall
