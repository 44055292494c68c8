#include "engine/tween/tween_player.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace lanternfall {
namespace {

// Twelve frames of 1/60 s finish a tween of 0.2 s, whatever the rounding says.
constexpr float TimeTolerance = 1e-5f;

}  // namespace

bool TweenState::IsActive() const {
  const Object* owner = Owner.Get();
  return !IsComplete && !IsKilled && owner && owner->TweenEpoch() == OwnerEpoch;
}

float TweenState::TotalDuration() const {
  return Loops == Endless ? std::numeric_limits<float>::infinity() : Delay + Duration * static_cast<float>(Loops);
}

void TweenState::Seek(float time) {
  if (!IsActive() || time + TimeTolerance < Delay) return;
  if (!std::exchange(HasBegun, true) && Driver) Driver->Begin(IsRelative);

  const bool isOver = time + TimeTolerance >= TotalDuration();
  time = std::max(time - Delay, 0.0f);
  const int pass = isOver ? Loops - 1 : Duration > 0 ? FloorToInt(time / Duration) : 0;
  if (std::exchange(Pass, pass) != pass && !Steps.empty()) {
    SeekWithinPass(Duration);
    RewindSteps();
  }
  // A sequence with an endless part has an infinite duration, which must not be multiplied by 0.
  if (pass > 0) time -= Duration * static_cast<float>(pass);
  SeekWithinPass(isOver ? Duration : time);

  if (!isOver || !IsActive()) return;
  IsComplete = true;
  Guarded(OnComplete);
  if (Completion) Completion->TrySetResult();
}

void TweenState::SeekWithinPass(float time) {
  if (Driver) {
    const float progress = Duration > 0 ? time / Duration : 1;
    const bool isReturning = Looping == LoopType::Yoyo && Pass % 2 == 1;
    Driver->Apply(Evaluate(Curve, isReturning ? 1 - progress : progress));
  }
  // A step's callback may kill the sequence.
  for (size_t i = 0; i < Steps.size() && IsActive(); ++i) {
    const Step step = Steps[i];
    step.Part->Seek(time - step.StartTime);
  }
}

// The parts keep the start values that they read in the first pass.
void TweenState::RewindSteps() {
  for (const Step& step : Steps) {
    step.Part->IsComplete = false;
    step.Part->Pass = 0;
    step.Part->RewindSteps();
  }
}

void TweenState::Kill() {
  if (IsComplete || std::exchange(IsKilled, true)) return;
  if (Owner) Guarded(OnKill);
  if (Completion) Completion->Cancel();
  for (const Step& step : Steps) step.Part->Kill();
}

void TweenPlayer::Update() {
  // What a callback makes now first moves in the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (tween.IsNested) continue;
    tween.Elapsed += tween.IsRealTime ? Time::RealDeltaTime() : Time::DeltaTime();
    const bool isSound = Guarded([&] { tween.Seek(static_cast<float>(tween.Elapsed)); });
    if (!isSound || !tween.IsActive()) tween.Kill();
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsNested || tween->IsComplete || tween->IsKilled; });
}

}  // namespace lanternfall
