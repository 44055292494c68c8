/*
 * Turns linear progress into eased progress and finds an ease by its exact name. Both ends of a
 * curve are settled before any formula runs, so rounding cannot keep a finished tween off its end
 * value.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace lanternfall {

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);

  constexpr float Overshoot = 1.70158f;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
      return std::sin(t * Pi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InBack:
      // Dips below 0 before rising: at t = 0.5 it gives about -0.088, and OutBack mirrors that to
      // about 1.088.
      return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack:
      return 1 - u * u * ((Overshoot + 1) * u - Overshoot);
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  // The index found becomes the enum value, so this list must keep the order of `Ease`. "OutQuad",
  // at index 5, becomes Ease::OutQuad.
  constexpr std::string_view Names[] = {"Linear",    "InSine",  "OutSine",  "InOutSine",  "InQuad", "OutQuad",
                                        "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InBack", "OutBack"};
  const auto found = std::find(std::begin(Names), std::end(Names), name);
  if (found == std::end(Names)) return std::nullopt;
  return static_cast<Ease>(found - std::begin(Names));
}

}  // namespace lanternfall
