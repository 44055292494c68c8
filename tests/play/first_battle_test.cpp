/*
 * Plays one battle by the gestures a player has: tap, long press, drag and pinch. The run is first
 * reloaded from its save, and the bot brings it to a battle. Leaving and continuing at the end
 * shows that the node is kept while the board and the camera start afresh.
 */
#include "board/camera_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "engine/core/lists.h"
#include "play/play_test.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/gestures.h"

namespace lanternfall {
namespace {

// The covered neighbours of a cell, either those with a mine or those without.
std::vector<Grid*> CoveredAround(const Grid& clue, bool isMine) {
  std::vector<Grid*> cells = LevelManager::Instance().MapCreator()->NeighborsOf(clue);
  std::erase_if(cells, [&](Grid* cell) { return cell->Data().IsRevealed || cell->Data().IsMine != isMine; });
  return cells;
}

using FirstBattle = PlayTest;

TEST_F(FirstBattle, FromASavedRunThroughEveryGestureAndOutAndBackIn) {
  OpenRun(_driver);
  _driver.Restart();
  Settle();
  Press("@SettingBtn");
  Press("@FlatBtn");
  Press("Mask");
  Press("@ContinueBtn");
  ASSERT_EQ(CurrentPanelName(), "UINewSelectRoute");
  ASSERT_TRUE(Bot(_driver, 1).PlayUntil([] { return CurrentPanelName() == "UIGame"; }));
  const int node = Level().CurrentNewFloorMap()->CurrentNodeId;

  const MapCreator& map = *Level().MapCreator();
  _driver.Tap(PixelOf(map.GetGrid(0, 0)));
  Settle();
  // The pointer found below points into this list, so the list must outlive it.
  const std::vector<Grid*> cells = map.Grids();
  // The clue needs a covered neighbour without a mine, or the tap on it would have nothing to open
  // and the check would pass for nothing.
  Grid* const* clue =
      FindIf(cells, [](Grid* cell) { return cell->Data().IsRevealed && !CoveredAround(*cell, false).empty(); });
  ASSERT_TRUE(clue);
  for (Grid* mine : CoveredAround(**clue, true)) Hold(_driver, PixelOf(mine), BattlePlayer::LongPressSeconds);
  EXPECT_EQ(Level().PlacedFlagCount(), (*clue)->Data().DisplayNumber);
  // With its mines flagged, a tap on the clue opens the other neighbours.
  _driver.Tap(PixelOf(*clue));
  EXPECT_THAT(CoveredAround(**clue, false), testing::IsEmpty());

  const Vector2 middle(540, 960);
  const Vector2 before = PixelOf(*clue);
  Drag(_driver, middle, middle + Vector2(180, 0));
  EXPECT_NEAR(PixelOf(*clue).x, before.x + 180, 1);
  Pinch(_driver, middle, 100, 150);
  EXPECT_NEAR(CameraManager::Instance().ZoomSize(), 4, 0.01f);

  Press("@ExitBtn");
  Press("@ConfirmBtn");
  Press("@ContinueBtn");
  EXPECT_EQ(CurrentPanelName(), "UIGame");
  EXPECT_EQ(Level().CurrentNewFloorMap()->CurrentNodeId, node);
  EXPECT_TRUE(Level().GameController()->IsFirstClick());
  EXPECT_EQ(CameraManager::Instance().ZoomSize(), 5);
}

}  // namespace
}  // namespace lanternfall
