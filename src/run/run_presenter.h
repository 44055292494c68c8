#pragma once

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
};

inline RunPresenter& Presenter() {
  if (!RunPresenter::IsAvailable()) {
    static RunPresenter silent;
  }
  return RunPresenter::Current();
}

}  // namespace lanternfall
