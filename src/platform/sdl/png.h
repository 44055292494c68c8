#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"

namespace lanternfall {

// Throws if the sprite's file is missing or damaged. Needs no display.
Bitmap DecodePng(const Sprite& sprite);
// For an opaque picture. Throws if the file cannot be written.
void SavePng(const Bitmap& picture, const std::string& file);

// Decodes a sprite when a touch first asks about it, and keeps only its alpha.
class PngAlpha final : public SpriteAlpha {
 public:
  float AlphaAt(const Sprite& sprite, Vector2 place) override;

 private:
  struct Mask {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Alphas;
  };

  std::unordered_map<int, Mask> _masks;
};

}  // namespace lanternfall
