#pragma once

#include <utility>

#include "engine/core/callback.h"

namespace lanternfall {

// A timer in game time that `ViewDeck` advances every frame.
class UITimer {
 public:
  UITimer(float delay, Action callback, bool isLoop = false)
      : _delay(delay), _callback(std::move(callback)), _isLoop(isLoop) {}

  bool IsCancel() const { return _isCancel; }
  void Cancel() { _isCancel = true; }

  // A callback's failure is logged and counts as a firing.
  void Advance(float seconds);

 private:
  float _delay;
  Action _callback;
  bool _isLoop;
  bool _isCancel = false;
  float _progress = 0;
};

}  // namespace lanternfall
