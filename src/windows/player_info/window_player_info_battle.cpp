#include "board/game_controller.h"
#include "data/save/save_manager.h"
#include "run/level_manager.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void WindowPlayerInfo::StartBattleHud() {
  _isBattleHudActive = true;
  const SaveManager& saves = SaveManager::Instance();
  if (saves.GetGridClickInputMode() == GridClickInputMode::ClickMeaningSwitch)
    _gridClickActionMode = saves.GetGridClickActionMode();
}

GridClickActionMode WindowPlayerInfo::GetGridClickActionMode() const {
  const auto controller = LevelManager::Instance().GameController();
  return controller && controller->IsFirstClick() ? GridClickActionMode::Reveal : _gridClickActionMode;
}

}  // namespace lanternfall
