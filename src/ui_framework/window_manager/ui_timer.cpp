/*
 * Adds up the given seconds and fires at most once per call, discarding any overshoot.
 */
#include "ui_framework/window_manager/ui_timer.h"

#include "engine/core/log.h"

namespace lanternfall {

void UITimer::Advance(float seconds) {
  _progress += seconds;
  if (_isCancel || _progress < _delay) return;
  Guarded(_callback);
  _progress = 0;
  if (!_isLoop || !_callback) Cancel();
}

}  // namespace lanternfall
