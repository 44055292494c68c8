#include "platform/sdl/gl_window.h"

#include "platform/sdl/surface.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded. Once it is unloaded, what its globals held would be reported as leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace lanternfall {
namespace {

constexpr const char* WindowTitle = "Lanternfall";

glm::ivec2 SizeForMonitor() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::min(usable.h * 9 / 10, usable.w * 16 / 9);  // The rest is for the title bar.
  return {height * 9 / 16, height};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  const bool isOffscreen = kind == Kind::Offscreen;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  if (isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work without that folder, and would say so on standard error.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  }
  const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!hasStarted) ThrowSdlError("No display");

  // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!isOffscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("No display: the game needs a graphical session");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, std::optional<glm::ivec2> size)
    : _video(kind), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 points = size ? *size : SizeForMonitor();
  const Uint32 flags = kind == Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window.reset(SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                 flags | SDL_WINDOW_OPENGL));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) ThrowSdlError("No window with OpenGL ES 3");
}

glm::ivec2 GlWindow::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 GlWindow::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

}  // namespace lanternfall
