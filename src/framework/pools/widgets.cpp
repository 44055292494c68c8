/*
 * Ties a widget's automatic recycling to a one-shot timer in scaled time, started on init and
 * withdrawn on clear.
 */
#include "framework/pools/widgets.h"

#include "engine/templates/properties.h"
#include "framework/timers/timer_manager.h"

namespace lanternfall {

void SceneWidget::Describe(Properties& properties) {
  properties.Value("autoPush", _isAutoPush);
  properties.Value("autoPushTime", _autoPushTime);
}

void SceneWidget::InitWith(const Payload& data) {
  WidgetsBase::InitWith(data);
  // Timers are keyed by callback, so another init restarts the countdown instead of adding a
  // second.
  if (_isAutoPush && !IsRecycled()) TimerManager::Instance().Delay(_autoPushTime, {this, &SceneWidget::AutoRecycle});
}

void SceneWidget::Clear() {
  WidgetsBase::Clear();
  TimerManager* timers = TimerManager::TryInstance();
  if (_isAutoPush && timers) timers->Remove({this, &SceneWidget::AutoRecycle});
}

}  // namespace lanternfall
