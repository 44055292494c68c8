/*
 * Gives a share of the clues a colour key drawn from the configured number colours. The clue's
 * number itself stays as it is, so only its look can mislead.
 */
#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "board/random_picks.h"
#include "data/display/common_setting.h"

namespace lanternfall {

// Half of the clues take the colour of a random number; upgraded, all of them.
class Buff_70008 final : public BuffBase, public IRandomizeNumberColors {
 public:
  int BuffId() const override { return 70008; }

  void ApplyRandomNumberColors(std::vector<GridData*> numberGrids) override {
    if (IsSealed()) return;
    const float rate = IsUpgraded() ? UpgradedRandomColorRate : BaseRandomColorRate;
    // Rounded up, so 7 clues give 4 and a lone clue is still affected. The size has to be read
    // before the list is moved away below.
    const int count = CeilToInt(rate * static_cast<float>(numberGrids.size()));
    const std::vector<int> keys = CommonSetting::NumberColors().Keys();
    for (GridData* data : PickDistinct(std::move(numberGrids), count)) {
      // Each clue draws separately, so several can share a key.
      data->RandomNumberColorKey = RandomUtils::RandomSelect(keys);
    }
  }

 private:
  static constexpr float BaseRandomColorRate = 0.5f;
  static constexpr float UpgradedRandomColorRate = 1;
};

}  // namespace lanternfall
