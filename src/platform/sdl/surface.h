/*
 * Ties SDL's surfaces to the engine's bitmaps and turns SDL errors into exceptions.
 */
#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/render/bitmap.h"

namespace lanternfall {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Call it right after the failure, before another SDL call can replace the message.
[[noreturn]] inline void ThrowSdlError(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Shares the picture's pixels, for SDL to read.
inline Surface SurfaceOver(const Bitmap& picture) {
  // The surface does not own the pixels, so the picture must outlive it. Rows are packed: a width
  // of 100 gives a pitch of 400 bytes.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels.data()), picture.Width, picture.Height,
                                             32, picture.Width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32),
          &SDL_FreeSurface};
}

}  // namespace lanternfall
