/*
 * Maps a light value to a colour band and writes it as rich text over the current map's maximum.
 */
#include "windows/player_info/light_band.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/display/common_setting.h"
#include "run/level_manager.h"

namespace lanternfall {

int GetLightColorIndex(int light) {
  constexpr std::array BandFloors{80, 50, 20};
  // The index is the number of floors above the light: 80 gives 0, 79 and 50 give 1, 20 gives 2
  // and 19 gives 3.
  return static_cast<int>(std::ranges::count_if(BandFloors, [light](int floor) { return light < floor; }));
}

Color GetParsedLightColor(int light) {
  return Color::Parse(CommonSetting::LightColor().GetOr(GetLightColorIndex(light))).value_or(colors::White);
}

void WriteLightValue(Text& text, int light, Color color) {
  constexpr Color Pale{0.95f, 0.91f, 0.84f, 1};
  constexpr Color Night{0.11f, 0.1f, 0.14f, 1};
  // Green alone stands in for brightness. A bright value gets pale text with a dark outline, a
  // dark one the reverse.
  const bool isBright = color.g > 0.5f;
  text.SetColor(isBright ? Pale : Night);
  text.SetOutlineColor(isBright ? Night : Pale);
  text.SetText(fmt::format("<size=50><b><color=#{:02X}{:02X}{:02X}>{}</color></b></size>/{}", RoundToInt(color.r * 255),
                           RoundToInt(color.g * 255), RoundToInt(color.b * 255), light,
                           LevelManager::Instance().CurrentMapMaxLightValue()));
}

}  // namespace lanternfall
