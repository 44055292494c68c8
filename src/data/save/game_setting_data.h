#pragma once

#include "data/fields.h"

namespace lanternfall {

// One field a line.
// clang-format off

enum class HealthValueDisplayMode {
  Flat = 0,
  Compact = 1,
};

enum class GridClickInputMode {
  LongPressFlag = 0,  // a tap reveals, a long press flags
  ClickMeaningSwitch = 1,  // a switch in the HUD chooses what a tap does
};

// What a tap does under ClickMeaningSwitch.
enum class GridClickActionMode {
  Reveal = 0,
  Flag = 1,
};

struct GameSettingData {
  LF_FIELDS(
      (float, MusicVolume, 0.5f),
      (float, SoundVolume, 0.5f),
      (lanternfall::HealthValueDisplayMode, HealthValueDisplayMode, lanternfall::HealthValueDisplayMode::Compact),
      (lanternfall::GridClickInputMode, GridClickInputMode),
      (lanternfall::GridClickActionMode, GridClickActionMode),
      (bool, IsBloomEnabled, true))
};

// clang-format on

}  // namespace lanternfall
