#pragma once

#include "effects/relics/line_tip_relic.h"

namespace lanternfall {

// Shows, to the right of every row, how many mines it holds.
class Relic_11003 final : public LineTipRelic {
 public:
  int RelicId() const override { return 11003; }

 private:
  void PlaceTips(const MapCreator& map) override {
    for (int row = 0; row < map.Height(); ++row) {
      PlaceTip(NumTipListenType::Row, row, map.GetCellWorldPosition(map.Width() - 1, row) + Vector2(Offset, 0));
    }
  }
};

}  // namespace lanternfall
