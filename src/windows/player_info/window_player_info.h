#pragma once

#include <optional>

#include "data/save/game_setting_data.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowPlayerInfoData : UIData {};

// The HUD that lies over every screen of a run. In a battle it holds what a tap on the board means.
class WindowPlayerInfo final : public UIComponent<WindowPlayerInfoData, WindowLayer> {
 public:
  // For the flying coins and trial orbs.
  Node& CoinComTransform() const;
  void PunchCoinCom();
  Node& TestLightAreaTransform() const;
  Node& TestBtnTransform() const;
  void PunchPurifyCount();

  void StartBattleHud();
  void EndBattle() { _isBattleHudActive = false; }
  bool IsBattleHudActive() const { return _isBattleHudActive; }

  // What a tap does now: the first of a battle always reveals.
  GridClickActionMode GetGridClickActionMode() const;
  GridClickActionMode GetSelectedGridClickActionMode() const { return _gridClickActionMode; }
  // What the switch shows: a long press borrows it for the other meaning.
  GridClickActionMode ShownGridClickActionMode() const { return _temporaryActionMode.value_or(_gridClickActionMode); }
  void BeginTemporaryGridClickActionMode(GridClickActionMode mode) { _temporaryActionMode = mode; }
  void EndTemporaryGridClickActionMode() { _temporaryActionMode.reset(); }

 private:
  bool _isBattleHudActive = false;
  GridClickActionMode _gridClickActionMode = GridClickActionMode::Reveal;
  std::optional<GridClickActionMode> _temporaryActionMode;
};

}  // namespace lanternfall
