#pragma once

#include <concepts>
#include <vector>

#include "board/grid.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Lays the board out from pooled cells, centred on its own node, and knows which cell stands where.
// The node must keep a scale of 1: frames and line counters are sized in world units.
class MapCreator final : public Component {
 public:
  static constexpr float CellSpacing = 0.35f;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Positions that debuffs left without a cell.
  int RemovedGridCount() const { return _removedGridCount; }

  // For the next `CreateMap`.
  void SetDimensions(int w, int h);
  // The mines come later, with the first reveal.
  void CreateMap();
  void RecycleMap();

  // Null off the board, at a removed position, and once the board is recycled.
  Grid* GetGrid(int col, int row) const;
  // Every cell, row by row. None once the board is recycled.
  std::vector<Grid*> Grids() const;
  // The cells at most `radius` columns and rows from a position, row by row.
  std::vector<Grid*> GridsAround(GridPosition center, int radius) const;
  // The up to eight cells around one, row by row.
  std::vector<Grid*> NeighborsOf(const Grid& grid) const;
  // The same without building a list, for the loops that cross a whole board in one frame.
  template <std::invocable<Grid&> Visit>
  void ForEachNeighbor(const Grid& grid, Visit visit) const {
    const GridPosition center = grid.Data().Position();
    for (int row = center.Row - 1; row <= center.Row + 1; ++row) {
      for (int col = center.Col - 1; col <= center.Col + 1; ++col) {
        Grid* neighbor = GetGrid(col, row);
        if (neighbor && neighbor != &grid) visit(*neighbor);
      }
    }
  }

  // These also answer for positions beside the board.
  Vector2 GetCellLocalPosition(int col, int row) const;
  Vector2 GetCellWorldPosition(int col, int row) const;

  void Describe(Properties& properties) override;

 private:
  void Start() override;
  Grid& CreateGrid(int col, int row);

  int _width = 9;
  int _height = 9;
  int _removedGridCount = 0;
  // Rows of columns. It keeps the size that it was built with, whatever `SetDimensions` says since.
  std::vector<std::vector<Handle<Grid>>> _grids;

  Handle<Node> _plate;
  Vector2 _plateMargin;
};

}  // namespace lanternfall
