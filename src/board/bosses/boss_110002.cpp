/*
 * Marks a random square when the map is created, wipes it at the next strike and then marks
 * another. RefreshArea sets the square and its frame on the board together. The frame goes away
 * before the wipe, while _area lasts until the next refresh or Clear.
 */
#include "board/bosses/boss_110002.h"

#include <vector>

#include "board/bosses/boss_manager.h"
#include "board/effect_widgets/area_tip_frame.h"
#include "board/effect_widgets/eraser_effect.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "framework/random/random_utils.h"
#include "run/level_manager.h"

namespace lanternfall {

void Boss_110002::Clear() {
  CountingBoss::Clear();
  _area.reset();
  ClearAreaTipFrame();
}

void Boss_110002::Strike() {
  // The area goes in by value: a wipe that ends the battle can run Clear, which resets _area.
  if (_area) TriggerEraserEffect(*_area);
  // The wipe may have ended the battle.
  if (BossManager::Instance().ActiveBoss().get() == this) RefreshArea();
}

void Boss_110002::RefreshArea() {
  ClearAreaTipFrame();
  _area.reset();

  const MapCreator& map = *LevelManager::Instance().MapCreator();
  const bool isLarge = RandomUtils::ChanceFloat(LargeAreaChance);
  const int size = isLarge ? LargeAreaSize : SmallAreaSize;
  const int half = size / 2;
  std::vector<Grid*> centers;
  // Centers keep half a square from the edge, so the whole square fits. On a board 9 wide, size 5
  // gives half 2 and columns 2 to 6; on one 4 wide there are none, and no area is marked.
  for (int row = half; row < map.Height() - half; ++row) {
    for (int col = half; col < map.Width() - half; ++col) {
      if (Grid* grid = map.GetGrid(col, row)) centers.push_back(grid);
    }
  }
  if (centers.empty()) return;

  const Grid& center = *RandomUtils::RandomSelect(centers);
  _area = {center.Data().Position(), size};
  Log::Info("Boss {} new area center: ({}, {}), size: {}x{}", BossId(), CenterCol(), CenterRow(), size, size);
  _areaTipFrame =
      AreaTipFrame::Show(center.WorldPosition(), isLarge ? AreaTipFrameSize::Size5x5 : AreaTipFrameSize::Size3x3);
}

void Boss_110002::ClearAreaTipFrame() { RecycleAndForget(_areaTipFrame); }

void Boss_110002::TriggerEraserEffect(Area area) {
  GameController& controller = *LevelManager::Instance().GameController();
  const MapCreator& map = controller.Map();
  using AreaType = RectParticleSweep::AreaType;
  EraserEffect::Show(map.GetCellWorldPosition(area.Center.Col, area.Center.Row),
                     area.Size == LargeAreaSize ? AreaType::Large : AreaType::Small);
  Rumble("橡皮擦");
  ClearAreaTipFrame();
  // No flag is right or wrong before the mines are laid.
  if (controller.IsFirstClick()) return;

  std::vector<Grid*> wrongFlags;
  std::vector<Grid*> unflaggedMines;
  // Right flags and unflagged cells without a mine go into neither list. Both lists are complete
  // before the controller acts, so its reveals cannot change a cell that is still to be sorted.
  for (Grid* grid : map.GridsAround(area.Center, area.Size / 2)) {
    const GridData& data = grid->Data();
    if (data.IsFlagged && !data.IsMine) wrongFlags.push_back(grid);
    if (data.IsUntouched() && data.IsMine) unflaggedMines.push_back(grid);
  }
  controller.TriggerBossEraserReveal(wrongFlags, unflaggedMines);
}

}  // namespace lanternfall
