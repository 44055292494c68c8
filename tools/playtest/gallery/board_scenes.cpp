/*
 * Stages short moments of a battle: a chain among mines and the strikes of two bosses. Each scene
 * opens a run and a battle node, reveals a grid in the middle, sets off the effect and then waits
 * a fixed time, because settling could run past the moment.
 */
#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/grid.h"
#include "board/map_creator.h"
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

// Opens the middle of the board, on health enough to outlast any show.
void MakeFirstReveal(Driver& driver) {
  LevelManager& level = LevelManager::Instance();
  level.AddShield(30);
  const MapCreator& map = *level.MapCreator();
  const auto middle = map.GridsAround({map.Width() / 2, map.Height() / 2}, 1);
  level.GameController()->HandleReveal(*middle.at(0), false);
  driver.Wait(1.5f);
}

void ShowBossStrike(Driver& driver, int bossId, int actions, float seconds) {
  OpenRun(driver);
  LevelManager& level = LevelManager::Instance();
  level.SetCurrentMapId(LevelManager::MaxMapId);
  level.GenerateNewFloorMap();
  // Set before the node opens, so that the battle begins with this boss.
  level.CurrentRunSaveData().CurrentBossId = bossId;
  OpenNode(driver, NodeType::Boss);
  MakeFirstReveal(driver);
  for (int action = 0; action < actions; ++action) BossManager::Instance().TriggerPlayerAction();
  driver.Wait(seconds);
}

void ShowChain(Driver& driver, float seconds) {
  OpenRun(driver);
  OpenNode(driver, NodeType::NormalBattle);
  // The battle is already open at this point, so the map is created once more below with both
  // debuffs in place.
  for (const int buffId : {70002, 70013}) BuffManager::Instance().DebugAddBuff(buffId);
  MapCreator& map = *LevelManager::Instance().MapCreator();
  map.CreateMap();
  MakeFirstReveal(driver);
  // Scores a mine by its mined neighbours and any other grid by 0. A mine with three such
  // neighbours scores 3 and beats a clear grid with five, so the reveal below starts where most
  // mines adjoin.
  const auto minesAround = [&](const Grid* grid) {
    if (!grid->Data().IsMine) return 0;
    return static_cast<int>(
        std::ranges::count_if(map.NeighborsOf(*grid), [](const Grid* other) { return other->Data().IsMine; }));
  };
  LevelManager::Instance().GameController()->HandleReveal(*std::ranges::max(map.Grids(), {}, minesAround), true);
  driver.Wait(seconds);
}

}  // namespace

GalleryScenes BoardScenes() {
  return {
      {"UIGame-chain", [](Driver& driver) { ShowChain(driver, 0.4f); }},
      {"UIGame-eraser", [](Driver& driver) { ShowBossStrike(driver, 110002, 10, 0.45f); }},
      {"UIGame-pen", [](Driver& driver) { ShowBossStrike(driver, 110001, 7, 0.35f); }},
  };
}

}  // namespace lanternfall
