/*
 * Starts and shuts down the manager, and holds the handles to the board's objects until shutdown.
 */
#include "run/level_manager.h"

#include "board/game_controller.h"
#include "board/map_creator.h"

namespace lanternfall {

void LevelManager::Initialize() {
  SingletonManager::Initialize();
  RestoreRunSummaryFromSaveData();
}

void LevelManager::Shutdown() {
  _mapCreator = nullptr;
  _gameController = nullptr;
  SingletonManager::Shutdown();
}

void LevelManager::RegisterMapCreator(lanternfall::MapCreator& mapCreator) { _mapCreator = mapCreator; }

void LevelManager::RegisterGameController(lanternfall::GameController& gameController) {
  _gameController = gameController;
  RefreshDifficultyRuntime();
}

void LevelManager::PopUiExitBlock() {
  // Stops at 0, since from -1 the next push would only reach 0 and block nothing.
  if (_uiExitBlockCount > 0) --_uiExitBlockCount;
}

}  // namespace lanternfall
