#pragma once

#include <optional>

#include "data/display/common_setting.h"
#include "engine/core/color.h"

namespace lanternfall {

// The colour of a clue. None for a number that a clue cannot have.
inline std::optional<Color> NumberColor(int number) {
  const std::string_view* text = CommonSetting::NumberColors().Find(number);
  return text ? Color::Parse(*text) : std::nullopt;
}

}  // namespace lanternfall
