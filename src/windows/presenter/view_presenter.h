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
};

}  // namespace lanternfall
