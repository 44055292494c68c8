/*
 * Keeps the state of the scripted tutorial and matches the player's input against the step being
 * waited for. Script commands open a step and await its task; input from the board or the continue
 * button completes it, which lets the script move on. One step is held at a time, and with no step
 * all board input passes.
 */
#include "run/tutorial/guidance_manager.h"

#include "board/grid.h"
#include "framework/commands/command_queue_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "run/tutorial/tutorial_script.h"

namespace lanternfall {

void GuidanceManager::Shutdown() {
  if (_isTutorialActive) StopTutorial();
  SingletonManager::Shutdown();
}

void GuidanceManager::StartTutorial(TutorialType tutorialType) {
  // Drops the queue and step of an earlier tutorial, so a restart begins clean.
  StopTutorial();
  _isTutorialActive = true;
  _isTutorialBattle = true;
  Broadcast<GuidanceStateChangedArgs>(this);
  // Runs after the flags are set, so TryGetTutorialMineLayout already answers, and before the
  // script is queued, since its commands look up cells on the board.
  LevelManager::Instance().StartTutorialBattle();
  CommandQueueManager::Instance().EnqueueBatch(SerialId, BuildTutorialScript(tutorialType));
}

void GuidanceManager::StopTutorial() {
  CommandQueueManager::Instance().StopImmediate();
  _isTutorialBattle = false;
  _isTutorialActive = false;
  _step.reset();
  Broadcast<GuidanceStateChangedArgs>(this);
}

std::optional<std::vector<GridPosition>> GuidanceManager::TryGetTutorialMineLayout() const {
  if (!_isTutorialBattle) return std::nullopt;
  return std::vector(std::begin(TutorialMineLayout), std::end(TutorialMineLayout));
}

// Steps

Task<> GuidanceManager::StartContinueStepAsync(std::string hintText, const CancellationToken& token) {
  return StartGridStepAsync(std::move(hintText), {}, TutorialActionType::None, token);
}

Task<> GuidanceManager::StartGridStepAsync(std::string hintText, GridPosition target, TutorialActionType action,
                                           const CancellationToken& token) {
  const CompletionSource<> answered;
  // The step is in place before the hint is announced, so a listener that asks about the continue
  // button or the target gets the new step's answer.
  _step = {action, target, answered};
  token.Register([answered] { answered.Cancel(); });
  SetCurrentHintText(std::move(hintText));
  return answered.GetTask();
}

void GuidanceManager::SetCurrentHintText(std::string text) {
  _currentHintText = std::move(text);
  Broadcast<GuidanceStateChangedArgs>(this);
}

std::optional<GridPosition> GuidanceManager::TryGetCurrentTargetGrid() const {
  if (!_step || _step->Action == TutorialActionType::None) return std::nullopt;
  return _step->Target;
}

bool GuidanceManager::TryConsumeGridInput(const Grid& grid, TutorialActionType action) {
  const std::optional<GridPosition> target = TryGetCurrentTargetGrid();
  // A continue step has no target either, so it stops nothing here; the board is kept shut through
  // SetTutorialBoardBlocked.
  if (!target) return true;
  // If the step wants a flag on {3, 4}, revealing that cell or flagging {4, 4} is refused and the
  // step goes on waiting.
  if (action != _step->Action || grid.Data().Position() != *target) return false;
  CompleteStep();
  return true;
}

bool GuidanceManager::TryConsumeContinue() {
  if (!ShouldShowContinueButton()) return false;
  CompleteStep();
  return true;
}

// Leaves `_step` set: a reset after the call would wipe out the step that has just begun.
void GuidanceManager::CompleteStep() {
  const CompletionSource<> answered = _step->Answered;  // The next step begins inside the call, and replaces this one.
  answered.TrySetResult();
}

}  // namespace lanternfall
