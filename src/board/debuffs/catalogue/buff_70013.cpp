/*
 * Adds clusters of mines to a board that may already hold some. It lists each position where a
 * whole area fits, picks one, and when upgraded a second that is preferably apart from the first.
 * Each cell of an area then asks for one mine, which moves outward if the cell is taken or too
 * close to the safe centre. Mines are written straight into the grids, so later cells see what
 * earlier ones laid.
 */
#include "board/debuffs/catalogue/buff_70013.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "board/map_creator.h"
#include "framework/random/random_utils.h"

namespace lanternfall {

// The number aimed for; it does not look at the board, so fewer may be laid.
int Buff_70013::GetAdditionalMineCount() const {
  if (IsSealed()) return 0;
  return IsUpgraded() ? 2 * MinesPerArea : MinesPerArea;
}

int Buff_70013::AddDenseMineArea(const MapCreator& map, GridPosition safeCenter, int safeRadius) {
  std::vector<DenseMineArea> areas;
  for (int top = 0; top + AreaSize <= map.Height(); ++top) {
    for (int left = 0; left + AreaSize <= map.Width(); ++left) areas.push_back({left, top});
  }
  // A board smaller than one area in either direction leaves the list empty, and a random choice
  // needs at least one entry.
  if (IsSealed() || areas.empty()) return 0;

  const Field field{map, safeCenter, safeRadius};
  const DenseMineArea first = RandomUtils::RandomSelect(areas);
  // The first area is filled before the second, whose mines give way where the two overlap.
  const int laid = ApplyArea(field, first);
  const std::optional<DenseMineArea> second = IsUpgraded() ? PickSeparatedArea(areas, first) : std::nullopt;
  return second ? laid + ApplyArea(field, *second) : laid;
}

std::optional<Buff_70013::DenseMineArea> Buff_70013::PickSeparatedArea(std::vector<DenseMineArea> areas,
                                                                       DenseMineArea first) {
  std::erase(areas, first);
  if (areas.empty()) return std::nullopt;

  std::vector<DenseMineArea> separated;
  std::ranges::copy_if(areas, std::back_inserter(separated), [&](DenseMineArea area) {
    // Starts exactly `AreaSize` apart would put the areas edge to edge; the strict comparison
    // leaves at least one row or column between them.
    return std::abs(area.Left - first.Left) > AreaSize || std::abs(area.Top - first.Top) > AreaSize;
  });
  if (!separated.empty()) return RandomUtils::RandomSelect(separated);

  // On a tight board the farthest area by rows plus columns has to do, even if it touches or
  // overlaps the first. The list is not empty here, so the result can be dereferenced.
  return *std::ranges::max_element(
      areas, {}, [&](DenseMineArea area) { return std::abs(area.Left - first.Left) + std::abs(area.Top - first.Top); });
}

int Buff_70013::ApplyArea(const Field& field, DenseMineArea area) {
  int laid = 0;
  for (int row = area.Top; row <= area.Bottom(); ++row) {
    for (int col = area.Left; col <= area.Right(); ++col) {
      if (TryPlaceMineAtOrOutward(field, {col, row})) ++laid;
    }
  }
  return laid;
}

bool Buff_70013::TryPlaceMineAtOrOutward(const Field& field, GridPosition target) {
  // A radius as large as the longer side reaches the whole board from any cell, so failure means
  // that no cell is free.
  for (int radius = 0; radius <= std::max(field.Map.Width(), field.Map.Height()); ++radius) {
    // The rings inside this one were full, so whatever is free lies on it.
    std::vector<Grid*> available = field.Map.GridsAround(target, radius);
    // Drops mines and cells within the safe radius. With a radius of 2, a cell on ring 2 is out
    // and one on ring 3 may be used.
    std::erase_if(available, [&](const Grid* grid) {
      return grid->Data().IsMine || field.SafeCenter.RingOf(grid->Data().Position()) <= field.SafeRadius;
    });
    if (available.empty()) continue;
    RandomUtils::RandomSelect(available)->Data().IsMine = true;
    return true;
  }
  return false;
}

}  // namespace lanternfall
