/*
 * Builds the board as rows of handles to pooled cells and answers lookups by position. `CreateMap`
 * recycles the old board, fills the new one, sizes the plate, and then lets the controller, relics
 * and bosses react in that order. The other lookups go through `GetGrid` or `Grids`, which pass
 * over empty slots. `NeighborsOf` reads the position from the cell's data, which `CreateGrid` does
 * not set.
 */
#include "board/map_creator.h"

#include <set>

#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "effects/relics/relic_manager.h"
#include "engine/core/lists.h"
#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

void MapCreator::Start() { LevelManager::Instance().RegisterMapCreator(*this); }

void MapCreator::SetDimensions(int w, int h) {
  _width = w;
  _height = h;
}

void MapCreator::CreateMap() {
  RecycleMap();

  const std::set<GridPosition> removed = BuffManager::Instance().TriggerGetRemovedPositions(_width, _height);
  _removedGridCount = CountOf(removed);
  _grids.assign(_height, std::vector<Handle<Grid>>(_width));
  for (int row = 0; row < _height; ++row) {
    for (int col = 0; col < _width; ++col) {
      // A removed position keeps its slot with an empty handle, so column indices stay true for
      // the rest of the row.
      if (!removed.contains({col, row})) _grids[row][col] = CreateGrid(col, row);
    }
  }
  // A board of 9 by 9 measures 3.15 each way, plus the margin on both sides.
  _plate->SetSize(Vector2(_width, _height) * CellSpacing + _plateMargin * 2.0f);
  _plate->SetActive(true);

  if (const auto controller = LevelManager::Instance().GameController()) controller->InitGridData();
  RelicManager::Instance().TriggerMapCreated();
  BossManager::Instance().TriggerMapCreated();
}

Grid& MapCreator::CreateGrid(int col, int row) {
  Grid& grid = PoolManager::Instance().GetGameObj<Grid>(Grid::PoolPath, Vector2());
  grid.GetNode().SetParent(GetNode());
  grid.GetNode().SetLocalPosition(GetCellLocalPosition(col, row));
  return grid;
}

void MapCreator::RecycleMap() {
  // `Grids` returns a separate list of pointers, so recycling does not disturb the loop.
  for (Grid* grid : Grids()) grid->Recycle();
  _grids.clear();
  _plate->SetActive(false);
}

Grid* MapCreator::GetGrid(int col, int row) const {
  // The bounds come from the built board, as `_width` and `_height` may already describe the next
  // one. The row is tested before it is used as an index.
  const bool isInside = row >= 0 && row < CountOf(_grids) && col >= 0 && col < CountOf(_grids[row]);
  return isInside ? _grids[row][col].Get() : nullptr;
}

std::vector<Grid*> MapCreator::Grids() const {
  std::vector<Grid*> grids;
  grids.reserve(static_cast<size_t>(_width) * _height);
  for (const auto& row : _grids) {
    for (const Handle<Grid>& handle : row) {
      if (Grid* grid = handle.Get()) grids.push_back(grid);
    }
  }
  return grids;
}

std::vector<Grid*> MapCreator::GridsAround(GridPosition center, int radius) const {
  const int side = 2 * radius + 1;
  std::vector<Grid*> grids;
  grids.reserve(static_cast<size_t>(side) * side);
  for (int row = center.Row - radius; row <= center.Row + radius; ++row) {
    for (int col = center.Col - radius; col <= center.Col + radius; ++col) {
      // Positions off the board drop out here: radius 1 around the corner (0, 0) tries nine and
      // finds at most four.
      if (Grid* grid = GetGrid(col, row)) grids.push_back(grid);
    }
  }
  return grids;
}

std::vector<Grid*> MapCreator::NeighborsOf(const Grid& grid) const {
  std::vector<Grid*> neighbors = GridsAround(grid.Data().Position(), 1);
  std::erase(neighbors, &grid);
  return neighbors;
}

Vector2 MapCreator::GetCellLocalPosition(int col, int row) const {
  // The offset centres the board on the node. For 9 columns the first centre lies at -8 * 0.35 / 2
  // = -1.4, which puts column 4 at 0. Rows count downwards while y grows upwards, hence the minus
  // on `row`.
  const Vector2 topLeft = Vector2(1 - _width, _height - 1) * CellSpacing * 0.5f;
  return topLeft + Vector2(col, -row) * CellSpacing;
}

Vector2 MapCreator::GetCellWorldPosition(int col, int row) const {
  return GetNode().ToGlobal(GetCellLocalPosition(col, row));
}

void MapCreator::Describe(Properties& properties) {
  properties.Field("plate", _plate);
  properties.Value("plateMargin", _plateMargin);
}

}  // namespace lanternfall
