/*
 * Chooses the cells to take out of the board: usually a random share of all of them, on a rare
 * roll a fixed pattern instead. The upgrade raises the share but changes neither the pattern nor
 * its chance. While sealed it removes nothing and makes no roll.
 */
#pragma once

#include <algorithm>
#include <array>

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"
#include "board/random_picks.h"

namespace lanternfall {

// Eats holes into the board. Once in a long while they outline a heart.
class Buff_70006 final : public BuffBase, public IRemoveRandomGrids {
 public:
  int BuffId() const override { return 70006; }

  std::set<GridPosition> GetRemovedPositions(int width, int height) override {
    if (IsSealed()) return {};
    const bool heartFits = width >= HeartPatternSize && height >= HeartPatternSize;
    // The fit is tested first, so a small board makes no roll and no cell of the pattern can fall
    // outside.
    if (heartFits && RandomUtils::ChanceInt(HeartEasterEggChancePercent)) return CenteredHeart(width, height);

    std::vector<GridPosition> positions;
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) positions.push_back({col, row});
    }
    const float rate = IsUpgraded() ? UpgradedRemoveRate : BaseRemoveRate;
    // A board of 10 by 10 loses 8 cells, or 13 when upgraded. On 2 by 2 the share of 0.32 rounds
    // to 0, and the minimum still takes one.
    const int count = std::max(RoundToInt(static_cast<float>(width * height) * rate), 1);
    const std::vector<GridPosition> picks = PickDistinct(std::move(positions), count);
    return {picks.begin(), picks.end()};
  }

 private:
  static constexpr float BaseRemoveRate = 0.08f;
  static constexpr float UpgradedRemoveRate = 0.13f;
  static constexpr int HeartEasterEggChancePercent = 2;
  // The pattern's coordinates must stay below this, as the fit test and the centring both depend
  // on it.
  static constexpr int HeartPatternSize = 9;
  // clang-format off
  static constexpr std::array<GridPosition, 18> HeartRemovedPositions{{
      {2, 1}, {3, 1}, {5, 1}, {6, 1}, {1, 2}, {4, 2}, {7, 2}, {0, 3}, {8, 3},
      {0, 4}, {8, 4}, {1, 5}, {7, 5}, {2, 6}, {6, 6}, {3, 7}, {5, 7}, {4, 8}}};
  // clang-format on

  static std::set<GridPosition> CenteredHeart(int width, int height) {
    std::set<GridPosition> heart;
    for (const auto [col, row] : HeartRemovedPositions) {
      // The halving drops a remainder: at width 12 the shift is 1, so column 2 becomes 3 and the
      // right margin is one wider than the left.
      heart.insert({col + (width - HeartPatternSize) / 2, row + (height - HeartPatternSize) / 2});
    }
    return heart;
  }
};

}  // namespace lanternfall
