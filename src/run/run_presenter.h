#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace lanternfall {

// All that the rules ask of the views, reached as `Presenter().ShowReviveOffer()`. The views derive one that serves
// for as long as it lives. Without it every call does nothing, so the rules run without a single window.
class RunPresenter : public Service<RunPresenter> {
 public:
  RunPresenter() = default;
  virtual ~RunPresenter() = default;

  // The run
  // Dims the battle and offers the revive. The answer is LevelManager::CompleteAdReviveAfterTip or GiveUpAdRevive.
  virtual void ShowReviveOffer() {}
  virtual void HideAdReviveDeathMask() {}

  // Relics and items
  // Coins already given fly from a place on the board to the counter: straight, 0.25 s to scatter and 0.4 s to fly.
  virtual void FlyCoins(Vector2 /*worldPosition*/, int /*coins*/) {}
  // Whether the route map is the current panel.
  virtual bool IsRouteMapShown() const { return false; }

  // The dialogue. Each of these changes screens behind the doors, so it only begins the change.
  // The battle panel with the first tutorial.
  virtual void LeaveDialogueForTutorial() {}
  // Starts a new run, and shows the HUD and the initial reward.
  virtual void LeaveDialogueForNewRun() {}
  // The clock, then the game-over clean-up and the result.
  virtual void LeaveDialogueForResult() {}

  // The tutorial
  // Keeps touches off the board while a hint waits for its continue button.
  virtual void SetTutorialBoardBlocked(bool /*isBlocked*/) {}
  // Behind the doors: the game-over clean-up, then a new run at its initial reward.
  virtual void LeaveTutorialForNewRun() {}
  // Behind the doors: the game-over clean-up and a reload of the run, then the main menu.
  virtual void LeaveTutorialForMainMenu() {}
};

inline RunPresenter& Presenter() {
  if (!RunPresenter::IsAvailable()) {
    static RunPresenter silent;
  }
  return RunPresenter::Current();
}

}  // namespace lanternfall
