/*
 * Builds shader programs and textures that can be drawn into. A program compiles and attaches both
 * shaders and then links them, and one helper checks each outcome and throws with the driver's
 * log. A target hangs its texture on a framebuffer, so that one pass can draw into it and a later
 * one can sample it. All of it needs a current GL context, destruction included.
 */
#include "platform/gl/gl_objects.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace lanternfall {
namespace {

// Counts the closing null; a longer log is cut to fit.
constexpr GLsizei LongestShaderLog = 1024;

// Shaders and programs report a step's outcome alike: a flag, and on failure the driver's log.
template <auto GetStatus, auto GetLog>
void ThrowUnless(GLuint object, GLenum status, std::string_view step) {
  GLint succeeded = GL_FALSE;
  GetStatus(object, status, &succeeded);
  if (succeeded) return;
  char log[LongestShaderLog] = "";
  GetLog(object, LongestShaderLog, nullptr, log);
  throw std::runtime_error(fmt::format("A shader does not {}: {}", step, log));
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
  // The #version line has to open an ES 3 shader, so it is put in front here and the sources must
  // not carry their own.
  const char* const parts[] = {"#version 300 es\nprecision highp float;\n", source};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on with the program.

  // The status can still be read after glDeleteShader, because an attached shader is only marked
  // for deletion.
  ThrowUnless<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, "compile");
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : _program(glCreateProgram()) {
  AttachShader(_program, GL_VERTEX_SHADER, vertexSource);
  AttachShader(_program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_program);

  ThrowUnless<glGetProgramiv, glGetProgramInfoLog>(_program, GL_LINK_STATUS, "link");
}

GlTarget::GlTarget(glm::ivec2 size) : _size(size) {
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  // This storage cannot be resized, so another size takes a new GlTarget.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  // The default filter would take the nearest texel, while the blur relies on blends between
  // neighbours.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  // The new framebuffer and texture stay bound after construction.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

GlTarget::~GlTarget() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
}

void GlTarget::DrawInto() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

void GlTarget::BindTo(int textureUnit) const {
  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glBindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace lanternfall
