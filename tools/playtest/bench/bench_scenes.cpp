/*
 * Stages the scenes whose frames the benchmark times, and lists them in BenchScenes. An opener
 * brings the game to the right screen once, and a play script is then repeated for the rounds. The
 * flood and chain scenes lay a fresh board before each round, because playing uses the board up.
 * The helpers work on the live board of LevelManager, so a battle has to be open before they run.
 * Two of the play scripts throw if their tap did not cause the load that is to be timed.
 */
#include "playtest/bench/bench_scenes.h"

#include "board/camera_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "playtest/game_state.h"
#include "playtest/staging.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

struct BoardSize {
  int Width;
  int Height;

  int Cells() const { return Width * Height; }
};

constexpr BoardSize LargestNormalBoard{12, 17};
constexpr BoardSize HugeBoard{30, 40};

MapCreator& BenchBoard() { return *LevelManager::Instance().MapCreator(); }
Grid& MiddleCell() { return *BenchBoard().GetGrid(BenchBoard().Width() / 2, BenchBoard().Height() / 2); }

// Counts by pointer to member, so that one helper serves both IsRevealed and IsMine.
int CountCells(const std::vector<Grid*>& cells, bool GridData::*property) {
  return static_cast<int>(std::ranges::count_if(cells, [=](const Grid* cell) { return cell->Data().*property; }));
}

void Rest(Driver& driver) { driver.Wait(1); }

void OpenLadenRoute(Driver& driver) {
  OpenRun(driver);
  for (int relicId = 11001; relicId <= 11020; ++relicId) LevelManager::Instance().AddItem(relicId);
  ReopenRunScreen(driver);
}

void OpenBenchBattle(Driver& driver) {
  OpenRun(driver);
  FurnishRun();
  OpenNode(driver, NodeType::NormalBattle);
}

void LayBoard(Driver& driver, BoardSize size, int mineCount) {
  // Size and mine count are set before the map is created, and the short wait lets frames pass
  // before the new cells are tapped.
  BenchBoard().SetDimensions(size.Width, size.Height);
  LevelManager::Instance().GameController()->SetMineCount(mineCount);
  BenchBoard().CreateMap();
  driver.Wait(0.1f);
}

// Every clue is showing, and every mine is flagged. The rules are not told, or they would end the battle.
void OpenNearlySolvedBoard(Driver& driver) {
  constexpr int MineCount = 50;
  OpenBenchBattle(driver);
  LayBoard(driver, LargestNormalBoard, MineCount);
  driver.Tap(PixelOf(MiddleCell()));
  // The tap has already dealt with the first click, so the mines can be read here. Of the 204
  // cells, 50 get a flag and the other 154 are turned up.
  for (Grid* cell : BenchBoard().Grids()) {
    if (cell->Data().IsMine) {
      LevelManager::Instance().TrySetFlag(*cell, true);
    } else {
      cell->Reveal();
    }
  }
}

// Few mines let one tap open most of it, and a row of flags keeps that tap from winning.
void LayOpenBoard(Driver& driver, BoardSize size) {
  // Whole-number division: 204 cells get 5 mines, and 1200 cells get 30.
  constexpr int CellsPerMine = 40;
  LayBoard(driver, size, size.Cells() / CellsPerMine);
  for (int col = 0; col < 4; ++col) LevelManager::Instance().TrySetFlag(*BenchBoard().GetGrid(col, 0), true);
}

void LayHugeBoard(Driver& driver) {
  CameraManager::Instance().SetZoom(std::numeric_limits<float>::max());
  LayOpenBoard(driver, HugeBoard);
}

// At least half of the board must be open after the wait, which is 102 of 204 cells or 600 of
// 1200. With less, the round would time a board that hardly moves.
void Flood(Driver& driver) {
  driver.Tap(PixelOf(MiddleCell()));
  driver.Wait(0.7f);
  const std::vector<Grid*> cells = BenchBoard().Grids();
  if (CountCells(cells, &GridData::IsRevealed) < CountOf(cells) / 2) throw std::runtime_error("The flood was small");
}

void LayChainedBoard(Driver& driver) {
  constexpr int ChainDebuffId = 70002;
  constexpr int MineCount = 90;
  LevelManager& level = LevelManager::Instance();
  // This runs before every round, so the debuff is added only while it is missing.
  if (!BuffManager::Instance().HasBombExplodeChainBuff()) BuffManager::Instance().DebugAddBuff(ChainDebuffId);
  // Brings the shield to 90, one for each mine, whatever the last round left of it: with 30 left,
  // 60 are added.
  level.AddShield(MineCount - level.PlayerShield());
  LayBoard(driver, LargestNormalBoard, MineCount);
  driver.Tap(PixelOf(MiddleCell()));
  driver.Wait(1);
}

void SetChainOff(Driver& driver) {
  // A cell without a mine scores 0, so the tap goes to the mine with the most mines around it, the
  // first of them on a tie.
  const auto minesNear = [](const Grid* cell) {
    return cell->Data().IsMine ? CountCells(BenchBoard().NeighborsOf(*cell), &GridData::IsMine) : 0;
  };
  driver.Tap(PixelOf(std::ranges::max(BenchBoard().Grids(), {}, minesNear)));
  // Checked straight after the tap, while the chain should still be running. The wait then takes
  // the rest of it into the round.
  if (!IsGameBusy()) throw std::runtime_error("The explosion set nothing off");
  driver.Wait(2);
}

void OpenBenchHandbook(Driver& driver) {
  // Unlocked before the handbook opens, so that its list is at its longest.
  for (const int itemId : TBHelper::GetItemIds()) SaveManager::Instance().UnlockHandbookItem(itemId);
  OpenMainMenu(driver);
  driver.Press("@HandBookBtn");
  driver.Settle();
}

// One swipe flings the list on, and the other brings it back.
void SwipeUpAndDown(Driver& driver) {
  constexpr int FramesPerSwipe = 12;
  const Vector2 window = Scene::Current().GetViewport().WindowSize();
  // Shares of the window's height. The first swipe goes up from 0.75 to 0.45, and its first step
  // ends at 0.725.
  for (const auto& [from, to] : {std::pair(0.75f, 0.45f), {0.45f, 0.75f}}) {
    driver.Down(0, window * Vector2(0.5f, from));
    for (int frame = 1; frame <= FramesPerSwipe; ++frame) {
      driver.Move(0, window * Vector2(0.5f, Lerp(from, to, static_cast<float>(frame) / FramesPerSwipe)));
      driver.RunFrame();
    }
    driver.Up(0);
    driver.Wait(0.6f);
  }
}

}  // namespace

std::vector<BenchScene> BenchScenes() {
  // It captures nothing, which lets it convert to the plain function pointer that Prepare is.
  const auto layNormalBoard = [](Driver& driver) { LayOpenBoard(driver, LargestNormalBoard); };
  return {
      {"menu", OpenMainMenu, Rest},
      {"route", OpenLadenRoute, Rest},
      {"board-idle", OpenNearlySolvedBoard, Rest, nullptr, LargestNormalBoard.Cells()},
      {"board-flood", OpenBenchBattle, Flood, layNormalBoard, LargestNormalBoard.Cells()},
      {"board-chain", OpenBenchBattle, SetChainOff, LayChainedBoard, LargestNormalBoard.Cells()},
      {"board-30x40-flood", OpenBenchBattle, Flood, LayHugeBoard, HugeBoard.Cells()},
      {"handbook-scroll", OpenBenchHandbook, SwipeUpAndDown},
  };
}

}  // namespace lanternfall
