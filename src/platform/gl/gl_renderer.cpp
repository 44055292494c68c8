/*
 * Draws a frame in passes. The painter turns the scene into a draw list, which goes to the GPU as
 * one batch; with effects on, each pass draws into a texture that the next one samples, and the
 * last draws into the window. Sprite pixels reach the atlas texture through Write, as the renderer
 * is also the painter's atlas backend. The methods lean on GL state that stays bound between
 * calls, so a changed binding in one can break another.
 */
#include "platform/gl/gl_renderer.h"

#include <cstddef>

#include "engine/scene/scene.h"
#include "platform/gl/shaders.h"
#include "platform/sdl/png.h"

namespace lanternfall {
namespace {

constexpr Color Night{0x1d / 255.0f, 0x19 / 255.0f, 0x23 / 255.0f, 1};

// Replacing a target deletes the old texture and leaves the new framebuffer bound, so choose where
// to draw after this call.
const GlTarget& Sized(std::optional<GlTarget>& target, glm::ivec2 size) {
  if (!target || target->Size() != size) target.emplace(size);
  return *target;
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

glm::ivec2 WindowPixels() { return Scene::Current().GetViewport().WindowSize(); }

void DrawIntoWindow(glm::ivec2 size) {
  // A view of 1080 by 1920 in a window of 1200 by 1920 gets bars of 60 pixels left and right.
  const glm::ivec2 bars = (WindowPixels() - size) / 2;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(bars.x, bars.y, size.x, size.y);
  // glClear ignores the viewport, so this paints the bars too.
  ClearTo(Night);
}

// Integer attributes are normalised, so a tint byte of 255 reaches the shader as 1.0. The offset
// refers to the buffer bound to GL_ARRAY_BUFFER at this moment.
void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer in the shape of a pointer.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class T>
void Stream(GLenum buffer, const std::vector<T>& data) {
  glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

GlRenderer::GlRenderer()
    : _batch(shaders::BatchVertex, shaders::BatchFragment),
      _glow(shaders::ScreenVertex, shaders::GlowFragment),
      _blur(shaders::ScreenVertex, shaders::BlurFragment),
      _bloom(shaders::ScreenVertex, shaders::BloomFragment),
      _ripple(shaders::ScreenVertex, shaders::RippleFragment) {
  glGenTextures(1, &_atlasTexture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _atlasTexture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, Atlas::LevelCount, GL_RGBA8, Atlas::PageSize, Atlas::PageSize, Atlas::PageCount);
  // Blends texels within a single mipmap level; the bias in the batch shader shifts which level
  // that is.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The vertex array remembers this binding but not the one of GL_ARRAY_BUFFER. DrawBatch streams
  // its vertices without binding their buffer, so that one must stay bound for good.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
  DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, Uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));

  // Expects colours already multiplied by their alpha: the source is added whole and the backdrop
  // is dimmed. Half-transparent white is thus (0.5, 0.5, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteTextures(1, &_atlasTexture);
}

// Each step draws into a texture if another follows it, and into the window if it is the last.
void GlRenderer::DrawFrame(Loading loading) {
  const glm::ivec2 size = ScenePainter::ViewPixels();
  const PostEffects& effects = PostEffects::Current();
  const bool ripples = effects.Ripple.IsVisible();
  const auto beginStep = [&](bool isLast, std::optional<GlTarget>& target) {
    if (isLast) return DrawIntoWindow(size);
    Sized(target, size).DrawInto();
    ClearTo(Night);
  };

  // Ends at 1 without effects, 2 with the ripple, 5 with the bloom and 6 with both.
  _drawCalls = 0;
  const DrawList& list = _painter.Paint(loading);
  beginStep(!effects.IsBloomEnabled && !ripples, _sceneTarget);
  DrawBatch(list, size);

  if (effects.IsBloomEnabled) {
    // This leaves the small glow target and its viewport set, so the bloom's own target has to be
    // chosen afterwards.
    GatherGlow(*_sceneTarget);
    beginStep(!ripples, _rippleTarget);
    DrawBloom(*_sceneTarget);
  }
  if (ripples) {
    DrawIntoWindow(size);
    DrawRipple(effects.IsBloomEnabled ? *_rippleTarget : *_sceneTarget, effects.Ripple);
  }
}

Bitmap GlRenderer::ReadFrame() const {
  Bitmap frame(WindowPixels().x, WindowPixels().y);
  // Reads the window's framebuffer, which the last pass of DrawFrame left bound.
  glReadPixels(0, 0, frame.Width, frame.Height, GL_RGBA, GL_UNSIGNED_BYTE, frame.Pixels.data());
  // GL delivers the bottom row first. Of five rows, 0 trades places with 4 and 1 with 3, while 2
  // stays.
  for (int y = 0; y < frame.Height / 2; ++y) {
    std::swap_ranges(&frame.At(0, y), &frame.At(0, y) + frame.Width, &frame.At(0, frame.Height - 1 - y));
  }
  return frame;
}

Bitmap GlRenderer::Decode(const Sprite& sprite) { return DecodePng(sprite); }

void GlRenderer::Write(int page, int level, int x, int y, const Bitmap& pixels) {
  // Only the unit needs choosing: the atlas stays bound to its array target from the constructor
  // on, and GlTarget binds to GL_TEXTURE_2D alone.
  glActiveTexture(GL_TEXTURE0);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x, y, page, pixels.Width, pixels.Height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.Pixels.data());
}

void GlRenderer::DrawBatch(const DrawList& list, glm::ivec2 size) {
  _batch.Use();
  glUniform2f(_batch.Uniform("viewSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  // Must come before the indices are streamed, since it brings back the index buffer's binding.
  glBindVertexArray(_vertexArray);
  Stream(GL_ARRAY_BUFFER, list.Vertices());
  Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
  glEnable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.Indices().size()), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  ++_drawCalls;
}

void GlRenderer::GatherGlow(const GlTarget& scene) {
  // Keeps the scene's proportions: 1080 by 1920 gives 108 by 192.
  const glm::ivec2 size(GlowWidth, GlowWidth * scene.Size().y / scene.Size().x);
  const GlTarget& glow = Sized(_glowTarget, size);
  const GlTarget& blur = Sized(_blurTarget, size);
  const Vector2 texel = 1.0f / Vector2(size);
  // For a scene 1080 wide, a glow texel spans ten pixels and the four samples lie 2.5 pixels from
  // its centre along each axis.
  Filter(_glow, scene, texel / 4.0f, glow);
  // A pass cannot sample the texture it draws into, so the blur goes across into one target and
  // down back into the other. The result ends in _glowTarget, where DrawBloom reads it.
  Filter(_blur, glow, {texel.x, 0}, blur);
  Filter(_blur, blur, {0, texel.y}, glow);
}

void GlRenderer::DrawBloom(const GlTarget& scene) {
  _bloom.Use();
  // The "source" sampler is never set and keeps GL's initial unit 0, which is why the scene is
  // bound there.
  glUniform1i(_bloom.Uniform("glow"), 1);
  _glowTarget->BindTo(1);
  scene.BindTo(0);
  CoverViewport();
}

void GlRenderer::DrawRipple(const GlTarget& scene, const ScreenRipple& ripple) {
  const Vector2 size = scene.Size();
  _ripple.Use();
  glUniform1f(_ripple.Uniform("aspect"), size.x / size.y);
  glUniform4fv(_ripple.Uniform("center"), 1, &ripple.Center.x);
  glUniform4fv(_ripple.Uniform("params1"), 1, &ripple.Params1.x);
  glUniform4fv(_ripple.Uniform("params2"), 1, &ripple.Params2.x);
  glUniform4f(_ripple.Uniform("tint"), ripple.Tint.r, ripple.Tint.g, ripple.Tint.b, ripple.Tint.a);
  scene.BindTo(0);
  CoverViewport();
}

void GlRenderer::Filter(const GlProgram& program, const GlTarget& source, Vector2 stride, const GlTarget& target) {
  target.DrawInto();
  program.Use();
  glUniform2f(program.Uniform("stride"), stride.x, stride.y);
  source.BindTo(0);
  CoverViewport();
}

void GlRenderer::CoverViewport() {
  // ScreenVertex puts the corners at (-1, -1), (3, -1) and (-1, 3) from the vertex number alone;
  // what juts out is clipped.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_drawCalls;
}

}  // namespace lanternfall
