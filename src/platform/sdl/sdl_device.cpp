/*
 * Passes the game's requests to the machine through SDL. A clipboard or link that fails only logs
 * a warning, and the game goes on.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace lanternfall {

bool SdlDevice::IsPhone() const {
  const std::string_view platform = SDL_GetPlatform();
  return platform == "Android" || platform == "iOS";
}

// SDL heeds this hint on phones.
void SdlDevice::LockPortrait() { SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait"); }

// Acts on the current GL context, so the window has to exist by then.
void SdlDevice::SetVerticalSync(bool isEnabled) { SDL_GL_SetSwapInterval(isEnabled ? 1 : 0); }

void SdlDevice::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
}

void SdlDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace lanternfall
