#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "data/fields.h"

namespace lanternfall {

// Overrides for developers, from an optional JSON resource. The game ships without it.
struct GMToolSettings {
  static constexpr const char* DefaultResourcePath = "Config/GMTools/GMToolSettings_Default";

  // clang-format off
  LF_FIELDS((bool, AddExtraRelics),
            (std::vector<int>, ExtraRelicIds),
            (bool, AddExtraBuffs),
            (std::vector<int>, ExtraBuffIds),
            (int, DebugRelicId, 11046),  // What the HUD's settings button adds in a debug build.
            (bool, DebugRelicIsUpgraded),
            (bool, OverrideMineCount),
            (int, MineCount, 10),
            (bool, OverrideStartDifficultyLevel),
            (int, StartDifficultyLevel),
            (bool, HideAds))
  // clang-format on

  // Read afresh every time, so that an edit needs no restart. None means that every override is off.
  static std::optional<GMToolSettings> Current();

  int DebugMineCount() const { return std::max(MineCount, 0); }
  int DebugStartDifficultyLevel() const { return std::clamp(StartDifficultyLevel, 0, 8); }
  bool ShouldHideAds() const { return HideAds; }
};

}  // namespace lanternfall
