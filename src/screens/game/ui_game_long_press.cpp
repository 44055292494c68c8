/*
 * Runs the long press of UIGame in its two input modes. In long-press mode FlagLongPressRoutine
 * flags the cell while the finger is still down, with a ring that fills beside it. In switch mode
 * ClickSwitchLongPressRoutine only arms the press and changes the HUD's mode;
 * TryExecuteClickSwitchLongPress acts on the release. Both set _longPressHandled once they act,
 * and a cancel stops the routines and disarms.
 */
#include <utility>

#include "board/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "framework/animation/animator_manager.h"
#include "framework/audio/music_manager.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"
#include "screens/game/board_navigator.h"
#include "screens/game/ui_game.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {

void UIGame::StartLongPress(Grid& grid) {
  if (GetEffectiveGridClickInputMode() == GridClickInputMode::LongPressFlag) {
    _longPressRoutine = FlagLongPressRoutine(grid);
  } else if (const auto action = TryGetClickSwitchLongPressActionMode()) {
    _longPressRoutine = ClickSwitchLongPressRoutine({grid, *action});
  }
}

Task<> UIGame::FlagLongPressRoutine(Handle<Grid> grid) {
  co_await WaitSeconds(FlagTipDelay);
  if (grid->Data().IsUntouched()) _flagTipRoutine = FlagTipRoutine(_navigator->FingerPosition());
  // The two waits add up to the whole duration: 0.1 and then 0.5 seconds for a press of 0.6.
  co_await WaitSeconds(_longPressDuration - FlagTipDelay);

  // If the tutorial refuses, the flag below stays unset and the release still counts as a tap.
  if (!GuidanceManager::Instance().TryConsumeGridInput(*grid, TutorialActionType::Flag)) co_return;
  _longPressHandled = true;
  LevelManager::Instance().GameController()->HandleFlag(*grid);
}

Task<> UIGame::FlagTipRoutine(Vector2 position) {
  constexpr std::string_view ClipName = "Flag";
  constexpr float SecondsWithoutClip = 0.5f;

  _flagTipCom->GetNode().SetGlobalPosition(position);
  // The ring starts at the time already waited, 0.1 / 0.6 or about a sixth, so that it is full
  // when the cell is flagged.
  for (float elapsed = FlagTipDelay; elapsed < _longPressDuration; elapsed += Time::DeltaTime()) {
    _flagTipCom->SetFillAmount(elapsed / _longPressDuration);
    co_await NextFrame();
  }
  _flagTipCom->SetFillAmount(1);
  _flagTipAnim->Play(ClipName);
  MusicManager::Instance().PlayOnceShotSound("气泡声");
  const AnimationClip* clip = AnimatorManager::GetClipFromAnimator(*_flagTipAnim, ClipName);
  co_await WaitSeconds(clip ? clip->Length : SecondsWithoutClip);
  _flagTipCom->SetFillAmount(0);
}

// The opposite of what the switch says, even while the first reveal overrules it.
std::optional<GridClickActionMode> UIGame::TryGetClickSwitchLongPressActionMode() {
  const auto hud = ViewDeck::GetUI<WindowPlayerInfo>();
  if (!hud) return std::nullopt;
  return hud->GetSelectedGridClickActionMode() == GridClickActionMode::Reveal ? GridClickActionMode::Flag
                                                                              : GridClickActionMode::Reveal;
}

Task<> UIGame::ClickSwitchLongPressRoutine(ArmedPress press) {
  co_await WaitSeconds(_longPressDuration);
  // Armed only after the wait: a finger that lifts sooner leaves this empty, and its click acts as
  // a plain tap.
  _armedPress = press;
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->BeginTemporaryGridClickActionMode(press.Action);
  MusicManager::Instance().PlayOnceShotSound("遗物效果_1");
}

void UIGame::TryExecuteClickSwitchLongPress() {
  // Disarming comes first, so the HUD is back in its own mode before the move is made from the
  // stored action.
  const std::optional<ArmedPress> press = Disarm();
  if (!press) return;
  _longPressHandled = true;
  if (press->Action == GridClickActionMode::Flag) {
    HandleClickFlag(*press->Target);
  } else {
    HandleClickReveal(*press->Target);
  }
}

std::optional<UIGame::ArmedPress> UIGame::Disarm() {
  // The temporary mode is ended only for a press that was armed, which pairs it with the call that
  // began it.
  if (!_armedPress) return std::nullopt;
  if (const auto hud = ViewDeck::GetUI<WindowPlayerInfo>()) hud->EndTemporaryGridClickActionMode();
  return std::exchange(_armedPress, std::nullopt);
}

void UIGame::StopLongPressRoutines() {
  _longPressRoutine.Stop();
  _flagTipRoutine.Stop();
  // A stopped FlagTipRoutine does not reach its last line, so the ring is emptied here.
  _flagTipCom->SetFillAmount(0);
}

// The finger was not tapping either, so its release must not uncover the cell that it meant to flag.
void UIGame::CancelLongPressInteraction() {
  StopLongPressRoutines();
  Disarm();
  _longPressHandled = true;
}

}  // namespace lanternfall
