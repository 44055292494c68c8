/*
 * Builds tweens and sequences as handles that share one `TweenState` with the player. Making one
 * registers its state at once; setters then write to that shared state and return another handle
 * to it. A sequence is a tween without a driver, whose parts are kept as timed steps. An empty
 * handle is accepted by `IsActive`, `Kill` and `Completion`, but the setters need a state.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_player.h"

namespace lanternfall {

Tween::Tween(Object& owner, float duration, std::unique_ptr<TweenDriver> driver)
    : _state(std::make_shared<TweenState>()) {
  _state->Owner = owner;
  _state->OwnerEpoch = owner.TweenEpoch();
  _state->Duration = std::max(duration, 0.0f);
  _state->Driver = std::move(driver);
  TweenPlayer::Current().Add(_state);
}

Tween Tween::SetEase(Ease ease) const {
  _state->Curve = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  _state->Delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  _state->Loops = count;
  _state->Looping = type;
  return *this;
}

Tween Tween::SetRelative() const {
  _state->IsRelative = true;
  return *this;
}

Tween Tween::SetRealTime() const {
  _state->IsRealTime = true;
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  _state->OnComplete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(Action callback) const {
  _state->OnKill = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill() const {
  // The local copy keeps the state alive if the kill callback drops the last handle.
  if (const auto state = _state) state->Kill();
}

Task<> Tween::Completion() const {
  if (!_state || _state->IsComplete) return {};
  if (!_state->Completion) _state->Completion.emplace();
  // A tween that ended without completing will not settle the task later, so it is cancelled here.
  if (!IsActive()) _state->Completion->Cancel();
  return _state->Completion->GetTask();
}

Sequence::Sequence(Object& owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
  _state->LastAppendTime = _state->Duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(_state->LastAppendTime, tween); }

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  tween._state->IsNested = true;
  auto& steps = _state->Steps;
  // Steps stay sorted by start time, and a new one goes behind those with an equal start.
  const auto later = std::find_if(steps.begin(), steps.end(), [&](auto& step) { return step.StartTime > seconds; });
  steps.insert(later, {seconds, tween._state});
  // The part's length is read now, so its delay and loops must be set before it is inserted.
  _state->Duration = std::max(_state->Duration, seconds + tween._state->TotalDuration());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  _state->LastAppendTime = _state->Duration;
  _state->Duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  _state->LastAppendTime = _state->Duration;
  return InsertCallback(_state->Duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float seconds, Action callback) const {
  if (!_state->Owner) return *this;
  return Insert(seconds, Tween(*_state->Owner, 0, nullptr).OnComplete(std::move(callback)));
}

}  // namespace lanternfall
