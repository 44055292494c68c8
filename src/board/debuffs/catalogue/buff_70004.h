#pragma once

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "board/random_picks.h"

namespace lanternfall {

// Some clues show "?" in their number's colour. Upgraded it hides fewer, but takes the colour too.
class Buff_70004 final : public BuffBase, public IHideRandomNumbers {
 public:
  int BuffId() const override { return 70004; }

  void ApplyHiddenNumbers(std::vector<GridData*> numberGrids) override {
    if (IsSealed()) return;
    const float rate = IsUpgraded() ? UpgradedHideRate : BaseHideRate;
    const int count = CeilToInt(rate * static_cast<float>(numberGrids.size()));
    for (GridData* data : PickDistinct(std::move(numberGrids), count)) {
      data->IsNumberHidden = true;
      data->IsHiddenNumberWhite = IsUpgraded();
    }
  }

 private:
  static constexpr float BaseHideRate = 0.2f;
  static constexpr float UpgradedHideRate = 0.16f;
};

}  // namespace lanternfall
