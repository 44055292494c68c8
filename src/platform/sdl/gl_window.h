#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

struct SDL_Window;

namespace lanternfall {

// A window with a current OpenGL ES 3 context. Throws where there is no display or no such context.
class GlWindow {
 public:
  enum class Kind { OnScreen, Offscreen };

  // Without a size it is as tall as suits the monitor.
  GlWindow(Kind kind, std::optional<glm::ivec2> size);

  SDL_Window* Native() const { return _window.get(); }
  // The two differ on a high-DPI screen.
  glm::ivec2 SizeInPoints() const;
  glm::ivec2 SizeInPixels() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace lanternfall
