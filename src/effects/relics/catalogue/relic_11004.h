#pragma once

#include "effects/relics/line_tip_relic.h"

namespace lanternfall {

// Shows, above every column, how many mines it holds.
class Relic_11004 final : public LineTipRelic {
 public:
  int RelicId() const override { return 11004; }

 private:
  void PlaceTips(const MapCreator& map) override {
    for (int col = 0; col < map.Width(); ++col) {
      PlaceTip(NumTipListenType::Column, col, map.GetCellWorldPosition(col, 0) + Vector2(0, Offset));
    }
  }
};

}  // namespace lanternfall
