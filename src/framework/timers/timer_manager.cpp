/*
 * Advances all timers from one tick. Add puts a new timer in _toAdd; Update walks _listeners,
 * drops the finished ones and only then takes in the waiting ones, so callbacks may add and remove
 * timers during the walk. Scaled and unscaled time are tracked side by side, and each timer counts
 * in one of them.
 */
#include "framework/timers/timer_manager.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/frame_hub/mono_manager.h"

namespace lanternfall {

void TimerManager::Initialize() {
  SingletonManager::Initialize();
  StartUpdate();
}

void TimerManager::StartUpdate() {
  // A second handler would advance time twice in a frame.
  if (_engine) return;
  _engine = Scene::World().CreateChild("Timer Engine");
  _engine->AddComponent<MonoController>().OnUpdate.Add(this, [this] { Update(Time::RealDeltaTime()); });
}

void TimerManager::EndUpdate() {
  if (_engine) _engine->DestroyImmediate();
}

void TimerManager::Shutdown() {
  EndUpdate();
  _listeners.clear();
  _toAdd.clear();
  SingletonManager::Shutdown();
}

TimerManager::TimerListener* TimerManager::Find(const Action& callback) const {
  for (const auto* table : {&_listeners, &_toAdd}) {
    for (const auto& listener : *table) {
      if (listener->Callback == callback) return listener.get();
    }
  }
  return nullptr;
}

bool TimerManager::Exists(const Action& callback) const {
  const TimerListener* listener = Find(callback);
  return callback && listener && !listener->Deleted;
}

void TimerManager::Add(TimeSpan interval, int repeat, const Action& callback, bool unscaled) {
  if (interval.Ticks < 0) Log::Error("计时器间隔不能小于0");
  if (!callback) {
    Log::Error("回调函数不能为空");
    throw std::invalid_argument("A timer needs a callback");
  }
  // A timer that is marked deleted is found too and revived below, so a one-shot callback can add
  // itself again while it fires.
  TimerListener* listener = Find(callback);
  if (!listener) listener = _toAdd.emplace_back(ReferencePool::Acquire<TimerListener>()).get();
  listener->Interval = interval;
  listener->Repeat = repeat;
  listener->Callback = callback;
  listener->Unscaled = unscaled;
  listener->Elapsed = {};
  listener->Deleted = false;
}

void TimerManager::Remove(const Action& callback) {
  std::erase_if(_toAdd, [&](const auto& listener) { return listener->Callback == callback; });
  // Only marked, because Update may be walking the table; it erases the timer after the walk.
  if (TimerListener* listener = Find(callback)) listener->Deleted = true;
}

void TimerManager::Update(TimeSpan unscaledDeltaTime) {
  _unscaledDeltaTime = unscaledDeltaTime;
  // Rounded to whole ticks: 170000 at a scale of 0.5 gives 85000.
  _deltaTime.Ticks = std::llrint(static_cast<double>(unscaledDeltaTime.Ticks) * _timeScale);
  _unscaledElapsedTime += _unscaledDeltaTime;
  _elapsedTime += _deltaTime;

  // By index: a callback that shuts the service down empties the table.
  for (size_t i = 0; i < _listeners.size(); ++i) Advance(*_listeners[i]);

  std::erase_if(_listeners, [](const auto& listener) { return listener->Deleted || !listener->Callback; });
  std::ranges::move(_toAdd, std::back_inserter(_listeners));
  _toAdd.clear();
}

void TimerManager::Advance(TimerListener& listener) const {
  if (listener.Deleted) return;
  listener.Elapsed += listener.Unscaled ? _unscaledDeltaTime : _deltaTime;
  if (listener.Elapsed < listener.Interval) return;

  // The overshoot is dropped: an interval of 100 ms under ticks of 30 ms fires every 120 ms.
  listener.Elapsed = {};
  // Settled before the callback, so that an Add made inside it has the last word. A count of 2
  // goes to 1, then to 0 and ends; Forever is skipped.
  if (listener.Repeat > 0) listener.Deleted = --listener.Repeat == 0;
  listener.Callback();
}

}  // namespace lanternfall
