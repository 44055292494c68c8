#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/disk_files.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/png.h"
#include "platform/sdl/pointer_translator.h"
#include "platform/sdl/sdl_device.h"

namespace lanternfall {

// A running engine in a real window, with real sound, input and time.
class WindowHost {
 public:
  // Throws where there is no display or no OpenGL ES 3. Without a sound device it plays on in silence.
  WindowHost(const std::string& dataDirectory, std::optional<glm::ivec2> size);

  // Handles events, runs and shows one frame, and waits for the next. False once the game is to end.
  bool RunFrame();

  const GlWindow& Window() const { return _window; }

 private:
  using Clock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void RestWhileMinimized();
  Clock::duration FramePeriod() const;

  GlWindow _window;
  Resources _resources;
  DiskFiles _files;
  SdlDevice _device;
  std::unique_ptr<AudioDevice> _audio;
  PngAlpha _spriteAlpha;
  GlRenderer _renderer;
  Engine _engine;
  PointerTranslator _pointers{_window, _device};
  std::optional<Clock::time_point> _lastFrame;
  Clock::time_point _nextFrame;
};

}  // namespace lanternfall
