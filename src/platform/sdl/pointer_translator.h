#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/sdl_device.h"

union SDL_Event;

namespace lanternfall {

// Queues SDL's mouse, wheel and touch events on `Input`. The left button is a finger.
class PointerTranslator {
 public:
  PointerTranslator(const GlWindow& window, const SdlDevice& device);

  void Translate(const SDL_Event& event);

 private:
  // A touch device, and its own number for the finger.
  using Source = std::pair<int64_t, int64_t>;

  static constexpr Source Mouse{-1, -1};

  void Down(Source source, Vector2 place);
  void Move(Source source, Vector2 place);
  void Up(Source source, Vector2 place);
  void CancelAll();
  Vector2 MousePlace(int x, int y) const;

  const GlWindow& _window;
  const SdlDevice& _device;
  std::map<Source, int> _fingers;  // Those that are down, with the ids that the game knows them by.
};

}  // namespace lanternfall
