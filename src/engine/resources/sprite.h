#pragma once

#include <string>

#include "engine/core/math.h"

namespace lanternfall {

// What is known of a picture without decoding it. Sprites live as long as the engine and are passed
// around as `const Sprite*`, null for none.
struct Sprite {
  struct Borders {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
  };

  std::string Name;  // "Item_11001"
  std::string Path;  // "Art/UI/Items/Item_11001"
  int Index = 0;     // Its place in `Resources::Sprites()`.
  Vector2 Size;
  Borders Slice;

  bool IsSliced() const { return Slice.Left + Slice.Top + Slice.Right + Slice.Bottom > 0; }
};

}  // namespace lanternfall
