#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

namespace lanternfall {

// A linked pair of shaders. Throws with the compiler's words if they are refused.
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_program); }

  void Use() const { glUseProgram(_program); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

 private:
  GLuint _program;
};

// A texture that can be drawn into.
class GlTarget {
 public:
  explicit GlTarget(glm::ivec2 size);
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;
  ~GlTarget();

  glm::ivec2 Size() const { return _size; }
  void DrawInto() const;
  void BindTo(int textureUnit) const;

 private:
  glm::ivec2 _size;
  GLuint _texture = 0;
  GLuint _framebuffer = 0;
};

}  // namespace lanternfall
