/*
 * Reads PNG files into bitmaps with premultiplied alpha, writes bitmaps out as PNG, and tells how
 * opaque a sprite is at a place. That last answer comes from a mask built with the same decoder
 * and kept by sprite index.
 */
#include "platform/sdl/png.h"

#include <SDL_image.h>

#include "engine/resources/resources.h"
#include "platform/sdl/surface.h"

namespace lanternfall {

Bitmap DecodePng(const Sprite& sprite) {
  // Left to itself the library would start on first use, which two threads must not do at once.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
  std::string bytes = Resources::Current().Read(sprite.Path + ".png");
  // The stream reads straight from `bytes`, which must last until the load is done. `true` closes
  // the stream.
  Surface image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true), &SDL_FreeSurface);
  std::string().swap(bytes);  // A large picture is held in enough copies as it is.
  // The loop below relies on four bytes per pixel, in the order red, green, blue, alpha.
  if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image) ThrowSdlError(sprite.Path);

  Bitmap picture(image->w, image->h);
  for (int y = 0; y < picture.Height; ++y) {
    // Rows are found by pitch because a surface may pad them.
    const uint8_t* source = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
    auto* target = reinterpret_cast<uint8_t*>(&picture.At(0, y));
    for (int x = 0; x < picture.Width; ++x, source += 4, target += 4) {
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
      for (int c = 0; c < 3; ++c) target[c] = (source[c] * source[3] + 127) / 255;
      target[3] = source[3];
    }
  }
  return picture;
}

void SavePng(const Bitmap& picture, const std::string& file) {
  if (IMG_SavePNG(SurfaceOver(picture).get(), file.c_str()) != 0) ThrowSdlError("Cannot write " + file);
}

float PngAlpha::AlphaAt(const Sprite& sprite, Vector2 place) {
  Mask& mask = _masks[sprite.Index];
  // Empty means not decoded yet. If decoding throws, the mask stays empty and the next call tries
  // again.
  if (mask.Alphas.empty()) {
    const Bitmap picture = DecodePng(sprite);
    mask.Width = picture.Width;
    mask.Height = picture.Height;
    for (const Pixel& pixel : picture.Pixels) mask.Alphas.push_back(pixel[3]);
  }
  // Without the clamp a place of exactly 1 would fall one past the last column.
  const int x = std::clamp(FloorToInt(place.x * mask.Width), 0, mask.Width - 1);
  // Places count from the bottom and rows from the top: in a picture 100 high, 0.25 is row 75.
  const int y = std::clamp(FloorToInt((1 - place.y) * mask.Height), 0, mask.Height - 1);
  return mask.Alphas[y * mask.Width + x] / 255.0f;
}

}  // namespace lanternfall
