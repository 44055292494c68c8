#pragma once

#include "run/run_presenter.h"

namespace lanternfall {

// Answers what the rules ask of the screens and windows.
class ViewPresenter final : public RunPresenter {
 public:
  void ShowReviveOffer() override;
  void HideAdReviveDeathMask() override;

  void FlyCoins(Vector2 worldPosition, int coins) override;
  bool IsRouteMapShown() const override;

  void LeaveDialogueForTutorial() override;
  void LeaveDialogueForNewRun() override;
  void LeaveDialogueForResult() override;

  void SetTutorialBoardBlocked(bool isBlocked) override;
  void LeaveTutorialForNewRun() override;
  void LeaveTutorialForMainMenu() override;
};

}  // namespace lanternfall
