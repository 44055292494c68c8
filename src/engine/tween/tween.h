#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/tween/ease.h"

namespace lanternfall {

struct TweenState;

enum class LoopType { Restart, Yoyo };
constexpr int Endless = -1;

// What a tween changes.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;

  // Reads the start value, once the delay is over.
  virtual void Begin(bool isRelative) = 0;
  virtual void Apply(float progress) = 0;
};

// A handle to a running animation; engine/tween/tweens.h has the ways to make one. It plays whether or
// not the handle is kept, and ends, without completing, with its owner. Tweens advance in the order in
// which they were made, and none calls back inside the call that made it.
//
// A routine can `co_await` a tween; it is stopped if the tween is killed.
class Tween {
 public:
  Tween() = default;
  Tween(Object& owner, float duration, std::unique_ptr<TweenDriver> driver);

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` counts single passes, so an even yoyo ends where it began.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // The end value is added to the start value.
  Tween SetRelative() const;
  Tween SetRealTime() const;

  // Each replaces the earlier one. They never run once the tween's owner is gone, so they may capture
  // whatever lives as long as that owner.
  Tween OnComplete(Action callback) const;
  Tween OnKill(Action callback) const;

  bool IsActive() const;
  // Does nothing if it has ended already.
  void Kill() const;

  Task<> Completion() const;
  Task<> operator co_await() const { return Completion(); }

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> _state;
};

// Tweens and callbacks on one time line. A tween given to a sequence plays only as a part of it.
class Sequence : public Tween {
 public:
  explicit Sequence(Object& owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with the last thing appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float seconds, Action callback) const;
};

}  // namespace lanternfall
