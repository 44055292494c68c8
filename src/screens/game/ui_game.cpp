/*
 * Routes the pointer events of the battle's mask to the camera and the board. A press goes to the
 * navigator and may start a long press; a drag or a second finger cancels that. A release carries
 * out an armed long press, and the click after it acts only if nothing else has used the gesture.
 * The flag _longPressHandled links these steps: a first finger clears it, a long press or a cancel
 * sets it, and the click reads it. Taps end in HandleClickFlag or HandleClickReveal, which ask the
 * tutorial before they call the game controller.
 */
#include "screens/game/ui_game.h"

#include "board/camera_manager.h"
#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "data/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "framework/events/game_events.h"
#include "framework/frame_hub/mono_manager.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "screens/game/board_navigator.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/get_buff/window_get_buff.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

constexpr float MusicFadeOut = 0.5f;
constexpr float BattleMusicFadeIn = 20;
constexpr float BattleMusicStartTime = 77;

}  // namespace

bool UIGame::IsDragging() const { return _navigator->IsDragging(); }

bool UIGame::IsPinching() const { return _navigator->IsPinching(); }

// Without a co_await this is a plain function, so the listeners are in place when it returns its
// empty task.
Task<> UIGame::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Down, {this, &UIGame::OnPointerDown});
  AddCustomEventListener(_mask, PointerEventType::Up, {this, &UIGame::OnPointerUp});
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &UIGame::OnPointerClick});
  AddCustomEventListener(_mask, PointerEventType::Drag, {this, &UIGame::OnDrag});
  AddCustomEventListener(_mask, PointerEventType::Scroll, {_navigator.Get(), &BoardNavigator::Scroll});
  MonoManager::Instance().AddUpdateListener({this, &UIGame::UpdateFingers});

  if (!BuffManager::Instance().CurrentBuffs().empty()) ViewDeck::Show<WindowGetBuff>();
  CameraManager::Instance().SetBounds(-PanReach.x, PanReach.x, -PanReach.y, PanReach.y);
  Subscribe<GameWinArgs>(this, &UIGame::OnBattleEnded);
  Subscribe<GameLoseArgs>(this, &UIGame::OnBattleEnded);
  return {};
}

void UIGame::OnShow() {
  MusicManager::Instance().ChangeMusicAsync("BattleBgm", MusicFadeOut, BattleMusicFadeIn, 1, BattleMusicStartTime);
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->StartBattleHud();
}

void UIGame::OnHide() {
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->EndBattle();
}

// An armed press has changed the mode that the HUD shows, and cancelling gives it back.
void UIGame::OnDied() { CancelLongPressInteraction(); }

void UIGame::OnBattleEnded() { MusicManager::Instance().StopMusic(MusicFadeOut); }

void UIGame::OnPointerDown(const PointerEvent& event) {
  _navigator->Press(event);
  // A second finger leaves _longPressHandled set by the cancel, so that the release of a pinch is
  // not taken for a tap.
  if (Input::TouchCount() > 1) {
    CancelLongPressInteraction();
    return;
  }
  _longPressHandled = false;
  if (Grid* grid = GetGridAtPointer(event)) StartLongPress(*grid);
}

void UIGame::OnPointerUp() {
  StopLongPressRoutines();
  // Stopping the routines leaves _armedPress alone, so a press that was held long enough is still
  // carried out here, before the click.
  TryExecuteClickSwitchLongPress();
  _navigator->Release();
}

void UIGame::OnPointerClick(const PointerEvent& event) {
  // The navigator clears its drag a frame after the release, so the click that ends a drag still
  // stops here.
  if (IsDragging() || IsPinching() || !LevelManager::Instance().CanStartBattle()) return;
  Grid* grid = GetGridAtPointer(event);
  // The exchange spends the flag, but only over a cell; elsewhere it stays set until the next
  // first finger clears it.
  if (!grid || std::exchange(_longPressHandled, false)) return;

  if (TapMeansFlag(*grid)) {
    HandleClickFlag(*grid);
  } else {
    HandleClickReveal(*grid);
  }
}

void UIGame::OnDrag(const PointerEvent& event) {
  // The navigator goes first, so that IsDragging takes in this event. Below its threshold a
  // trembling finger does not lose the long press.
  _navigator->Drag(event);
  if (IsDragging()) CancelLongPressInteraction();
}

void UIGame::UpdateFingers() {
  _navigator->UpdatePinch();
  // The mask does not hear of a finger that lands on the HUD.
  if (Input::TouchCount() > 1) CancelLongPressInteraction();
}

Grid* UIGame::GetGridAtPointer(const PointerEvent& event) {
  const Collider* hit = Collider::OverlapPoint(Scene::MainCamera().CanvasToWorld(event.Position), Grid::ColliderLayer);
  return hit ? hit->GetNode().GetComponentInParent<Grid>() : nullptr;
}

GridClickInputMode UIGame::GetEffectiveGridClickInputMode() {
  if (GuidanceManager::Instance().IsTutorialBattle()) return GridClickInputMode::LongPressFlag;
  return SaveManager::Instance().GetGridClickInputMode();
}

// In long-press mode a tap counts as a flag only on a flagged cell, which HandleClickReveal would
// ignore. In switch mode a revealed cell goes to the reveal side even when the switch says flag,
// so chords still work; without a HUD every tap reveals.
bool UIGame::TapMeansFlag(const Grid& grid) {
  if (GetEffectiveGridClickInputMode() == GridClickInputMode::LongPressFlag) return grid.Data().IsFlagged;
  const auto hud = ViewDeck::GetUI<WindowPlayerInfo>();
  return hud && hud->GetGridClickActionMode() == GridClickActionMode::Flag && !grid.Data().IsRevealed;
}

void UIGame::HandleClickFlag(Grid& grid) {
  // The tutorial is asked last, so that a tap on a revealed cell does not use up its step.
  if (grid.Data().IsRevealed || !GuidanceManager::Instance().TryConsumeGridInput(grid, TutorialActionType::Flag))
    return;
  LevelManager::Instance().GameController()->HandleFlag(grid);
}

void UIGame::HandleClickReveal(Grid& grid) {
  const GridData& data = grid.Data();
  if (data.IsFlagged || !GuidanceManager::Instance().TryConsumeGridInput(grid, TutorialActionType::Reveal)) return;

  GameController& controller = *LevelManager::Instance().GameController();
  // A covered cell is revealed, a revealed and empty one only ripples, and any other revealed one
  // is chorded.
  if (!data.IsRevealed) {
    controller.HandleReveal(grid, true);
  } else if (data.IsCurrentlyEmpty) {
    controller.PlayRippleAnim(grid);
  } else {
    controller.HandleChord(grid);
  }
}

void UIGame::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("navigator", _navigator);
  properties.Field("flagTipCom", _flagTipCom);
  properties.Field("flagTipAnim", _flagTipAnim);
  properties.Value("longPressDuration", _longPressDuration);
}

}  // namespace lanternfall
