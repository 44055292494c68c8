#pragma once

#include <optional>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/post_effects.h"
#include "engine/render/scene_painter.h"
#include "platform/gl/gl_objects.h"

namespace lanternfall {

// Draws the running engine's scene with OpenGL ES 3: one call for the scene, four for the bloom and one
// for the ripple. Its context must be current for as long as it lives.
class GlRenderer final : private AtlasBackend {
 public:
  GlRenderer();
  ~GlRenderer() override;

  void DrawFrame(Loading loading = Loading::Complete);
  // The frame that was drawn last, before the buffers are swapped.
  Bitmap ReadFrame() const;
  int DrawCalls() const { return _drawCalls; }

 private:
  // The glow has the same few pixels in any window, and so the same reach.
  static constexpr int GlowWidth = 108;

  Bitmap Decode(const Sprite& sprite) override;
  void Write(int page, int level, int x, int y, const Bitmap& pixels) override;

  void DrawBatch(const DrawList& list, glm::ivec2 size);
  void GatherGlow(const GlTarget& scene);
  void DrawBloom(const GlTarget& scene);
  void DrawRipple(const GlTarget& scene, const ScreenRipple& ripple);
  void Filter(const GlProgram& program, const GlTarget& source, Vector2 stride, const GlTarget& target);
  void CoverViewport();

  GlProgram _batch;
  GlProgram _glow;
  GlProgram _blur;
  GlProgram _bloom;
  GlProgram _ripple;
  GLuint _atlasTexture = 0;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  // Each is made when an effect first needs it.
  std::optional<GlTarget> _sceneTarget;
  std::optional<GlTarget> _rippleTarget;
  std::optional<GlTarget> _glowTarget;
  std::optional<GlTarget> _blurTarget;
  ScenePainter _painter{*this};
  int _drawCalls = 0;
};

}  // namespace lanternfall
