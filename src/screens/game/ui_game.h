#pragma once

#include <optional>

#include "data/save/game_setting_data.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class Animator;
class BoardNavigator;
class Grid;

struct UIGameData : UIData {};

// The battle's panel: a clear mask that turns taps and long presses into moves on the board, in
// either input mode and as far as the tutorial allows.
class UIGame final : public UIComponent<UIGameData, PanelLayer> {
 public:
  // How far the camera may be dragged from the centre of the board.
  static constexpr Vector2 PanReach{3, 5};

  bool IsDragging() const;
  bool IsPinching() const;

  void Describe(Properties& properties) override;

 private:
  // A long press of the switch mode, which acts when the finger lifts.
  struct ArmedPress {
    Handle<Grid> Target;
    GridClickActionMode Action;
  };

  // So that a tap does not flash the ring.
  static constexpr float FlagTipDelay = 0.1f;

  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnDied() override;
  void OnBattleEnded();

  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp();
  void OnPointerClick(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void UpdateFingers();

  static Grid* GetGridAtPointer(const PointerEvent& event);
  static GridClickInputMode GetEffectiveGridClickInputMode();
  static bool TapMeansFlag(const Grid& grid);
  static void HandleClickFlag(Grid& grid);
  static void HandleClickReveal(Grid& grid);

  // ui_game_long_press.cpp
  void StartLongPress(Grid& grid);
  Task<> FlagLongPressRoutine(Handle<Grid> grid);
  Task<> FlagTipRoutine(Vector2 position);
  static std::optional<GridClickActionMode> TryGetClickSwitchLongPressActionMode();
  Task<> ClickSwitchLongPressRoutine(ArmedPress press);
  void TryExecuteClickSwitchLongPress();
  std::optional<ArmedPress> Disarm();
  void StopLongPressRoutines();
  void CancelLongPressInteraction();

  Handle<BoardNavigator> _navigator;
  Handle<Image> _flagTipCom;
  Handle<Animator> _flagTipAnim;
  float _longPressDuration = 0.6f;

  Task<> _longPressRoutine;
  Task<> _flagTipRoutine;
  std::optional<ArmedPress> _armedPress;
  bool _longPressHandled = false;  // The click that its release makes is swallowed.
};

}  // namespace lanternfall
