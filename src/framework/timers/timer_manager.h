#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/singleton_manager.h"
#include "framework/pool/reference_pool.h"
#include "framework/timers/time_span.h"

namespace lanternfall {

class Node;

// Runs callbacks after a delay or at an interval; durations may be given in seconds.
//
// A timer is keyed by its callback, so adding the same member of the same object again restarts it,
// and it ends with the callback's owner. A new timer joins at the end of the running or next tick.
class TimerManager : public SingletonManager<TimerManager> {
 public:
  static constexpr int Forever = -1;

  void Initialize() override;
  void Shutdown() override;

  // Start and stop the tick that comes with every frame.
  void StartUpdate();
  void EndUpdate();

  TimeSpan DeltaTime() const { return _deltaTime; }
  TimeSpan UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  TimeSpan ElapsedTime() const { return _elapsedTime; }
  TimeSpan UnscaledElapsedTime() const { return _unscaledElapsedTime; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.0f); }

  bool Exists(const Action& callback) const;
  // Fires `repeat` times, or for ever if that is not positive.
  void Add(TimeSpan interval, int repeat, const Action& callback, bool unscaled);
  void Remove(const Action& callback);

  void Repeat(TimeSpan interval, int repeat, const Action& callback) { Add(interval, repeat, callback, false); }
  void UnscaledRepeat(TimeSpan interval, int repeat, const Action& callback) { Add(interval, repeat, callback, true); }
  void Loop(TimeSpan interval, const Action& callback) { Add(interval, Forever, callback, false); }
  void UnscaledLoop(TimeSpan interval, const Action& callback) { Add(interval, Forever, callback, true); }
  void Delay(TimeSpan delay, const Action& callback) { Add(delay, 1, callback, false); }
  void UnscaledDelay(TimeSpan delay, const Action& callback) { Add(delay, 1, callback, true); }
  void CallLater(const Action& callback) { Add({}, 1, callback, true); }
  void AddUpdate(const Action& callback) { Add({}, Forever, callback, true); }

  // One tick. A callback's failure ends it and reaches the caller.
  void Update(TimeSpan unscaledDeltaTime);

 private:
  struct TimerListener final : IReference {
    void Clear() override { *this = {}; }

    TimeSpan Interval;
    int Repeat = 0;
    Action Callback;
    bool Unscaled = false;
    TimeSpan Elapsed;
    bool Deleted = false;
  };

  TimerListener* Find(const Action& callback) const;
  void Advance(TimerListener& listener) const;

  Handle<Node> _engine;
  TimeSpan _deltaTime;
  TimeSpan _unscaledDeltaTime;
  TimeSpan _elapsedTime;
  TimeSpan _unscaledElapsedTime;
  float _timeScale = 1;
  std::vector<Pooled<TimerListener>> _listeners;
  std::vector<Pooled<TimerListener>> _toAdd;
};

}  // namespace lanternfall
