/*
 * Turns SDL events into the game's pointer events, treating the left mouse button and each touch
 * alike. Down gives a source an id and records it; Move and Up look it up, so a mouse moved with
 * no button held, or the rest of a refused touch, has no effect. Places travel as fractions of the
 * window and become canvas coordinates only when queued.
 */
#include "platform/sdl/pointer_translator.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace lanternfall {
namespace {

// A place is a fraction of the window, from its top left.
Vector2 PlaceToCanvas(Vector2 place) {
  const Viewport& viewport = Scene::Current().GetViewport();
  return viewport.PixelToCanvas(place * viewport.WindowSize());
}

}  // namespace

PointerTranslator::PointerTranslator(const GlWindow& window, const SdlDevice& device)
    : _window(window), _device(device) {
  // SDL would otherwise echo each touch as a mouse event, and the other way round.
  SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
  // Lets the click that brings the window into focus reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void PointerTranslator::Translate(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Down(Mouse, MousePlace(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      Move(Mouse, MousePlace(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Up(Mouse, MousePlace(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::Current().QueueScroll(PlaceToCanvas(MousePlace(event.wheel.mouseX, event.wheel.mouseY)),
                                   event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      // A touchpad reports its fingers too, but they are not on the screen.
      if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
      // Touches already arrive as fractions of the window, unlike the mouse.
      Down({touch.touchId, touch.fingerId}, {touch.x, touch.y});
      break;
    case SDL_FINGERMOTION:
      Move({touch.touchId, touch.fingerId}, {touch.x, touch.y});
      break;
    case SDL_FINGERUP:
      Up({touch.touchId, touch.fingerId}, {touch.x, touch.y});
      break;
    case SDL_WINDOWEVENT:
      // The release may never arrive once the focus is gone, which would leave a finger down for
      // good.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
      break;
  }
}

void PointerTranslator::Down(Source source, Vector2 place) {
  // Refuses a source that is already down, and a second finger while multi-touch is off. Fingers
  // that were down before it was turned off stay down.
  if (_fingers.contains(source) || (!_fingers.empty() && !_device.IsMultiTouch())) return;
  // Takes the lowest free id: with 0 and 2 down, the new finger becomes 1.
  int id = 0;
  while (std::ranges::any_of(_fingers, [&](const auto& finger) { return finger.second == id; })) ++id;
  _fingers[source] = id;
  Input::Current().QueueDown(id, PlaceToCanvas(place));
}

void PointerTranslator::Move(Source source, Vector2 place) {
  const auto finger = _fingers.find(source);
  if (finger != _fingers.end()) Input::Current().QueueMove(finger->second, PlaceToCanvas(place));
}

void PointerTranslator::Up(Source source, Vector2 place) {
  // QueueUp carries no place, so the finger is first moved to where it was lifted.
  Move(source, place);
  // An unknown source yields an empty node, and nothing is queued.
  if (const auto finger = _fingers.extract(source)) Input::Current().QueueUp(finger.mapped());
}

void PointerTranslator::CancelAll() {
  // The map is emptied as its old content is handed over, so later events from these fingers are
  // ignored.
  for (const auto& [source, id] : std::exchange(_fingers, {})) Input::Current().QueueCancel(id);
}

// Mouse events are measured in points. Dividing by pixels would halve every place on a 2x screen.
Vector2 PointerTranslator::MousePlace(int x, int y) const { return Vector2(x, y) / Vector2(_window.SizeInPoints()); }

}  // namespace lanternfall
