#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace lanternfall {

// A ring of distortion that runs over the finished picture. All zero means none. Lengths are fractions
// of the screen's height.
struct ScreenRipple {
  Vector4 Center;   // u and v from the lower left, the radius left undistorted, 0.
  Vector4 Params1;  // The front's radius, distortion strength, wave frequency, trail fade.
  Vector4 Params2;  // The front's width, highlight strength, 1 while playing, opacity.
  Color Tint = colors::Clear;

  bool IsVisible() const { return Params2.z > 0 && Params2.w > 0; }
};

// What is done to the frame once the world and the canvas are drawn.
class PostEffects : public Service<PostEffects> {
 public:
  bool IsBloomEnabled = true;
  ScreenRipple Ripple;
};

}  // namespace lanternfall
