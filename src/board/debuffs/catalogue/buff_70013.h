#pragma once

#include <optional>
#include <vector>

#include "board/debuffs/buff_base.h"
#include "board/debuffs/buff_hooks.h"

namespace lanternfall {

// Adds a nest of mines, three cells square; upgraded, two that lie apart. A mine whose cell is taken
// goes to the nearest free one.
class Buff_70013 final : public BuffBase, public IAddDenseMineArea {
 public:
  static constexpr int AreaSize = 3;
  static constexpr int MinesPerArea = AreaSize * AreaSize;

  struct DenseMineArea {
    int Left = 0;
    int Top = 0;

    int Right() const { return Left + AreaSize - 1; }
    int Bottom() const { return Top + AreaSize - 1; }
    bool operator==(const DenseMineArea&) const = default;
  };

  int BuffId() const override { return 70013; }

  int GetAdditionalMineCount() const override;
  int AddDenseMineArea(const MapCreator& map, GridPosition safeCenter, int safeRadius) override;

  // A random one that does not touch `first`, or failing that the farthest. None if there is no other.
  static std::optional<DenseMineArea> PickSeparatedArea(std::vector<DenseMineArea> areas, DenseMineArea first);

 private:
  struct Field {
    const MapCreator& Map;
    GridPosition SafeCenter;
    int SafeRadius;
  };

  static int ApplyArea(const Field& field, DenseMineArea area);
  static bool TryPlaceMineAtOrOutward(const Field& field, GridPosition target);
};

}  // namespace lanternfall
