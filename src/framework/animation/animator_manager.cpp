/*
 * Looks up animation clips, edits their events, and turns animations, particles and tweens into
 * tasks that can be awaited. Animator and particle waits start the playback and then count a known
 * length in real time, without watching the playback itself. A tween has no such timer: its
 * callbacks and a check on each frame settle one shared result.
 */
#include "framework/animation/animator_manager.h"

#include "engine/async/wait.h"
#include "engine/core/lists.h"
#include "engine/particles/particle_system.h"

namespace lanternfall {
namespace {

// A tween that ends with its owner calls nobody back.
Task<> FailOnceEnded(Tween tween, CompletionSource<bool> result) {
  while (tween.IsActive()) co_await NextFrame();
  result.TrySetResult(false);
}

}  // namespace

AnimationClip* AnimatorManager::GetClipFromAnimator(Animator& animator, std::string_view stateName) {
  AnimationClip* clip = animator.FindClip(stateName);
  if (!clip) Log::Info("没有找到名为 {} 的动画片段！", stateName);
  return clip;
}

// Only the function name is compared, so an event with another time still counts as the same.
bool AnimatorManager::CheckHasSameEvent(const AnimationClip& clip, std::string_view functionName) {
  return FindIf(clip.Events, [&](const AnimationEvent& event) { return event.FunctionName == functionName; });
}

void AnimatorManager::AddEventToClip(AnimationClip* clip, AnimationEvent event, bool useFrames) {
  if (!clip) return Log::Error("AnimationClip is null!");
  if (CheckHasSameEvent(*clip, event.FunctionName)) return;
  // Turns frames into seconds: frame 30 at a rate of 60 becomes 0.5. A clip without a positive
  // frame rate counts as DefaultFrameRate.
  if (useFrames) event.Time /= clip->FrameRate > 0 ? clip->FrameRate : DefaultFrameRate;
  // Keeps the event inside the clip, where a time past the end becomes the end.
  event.Time = std::clamp(event.Time, 0.0f, clip->Length);
  clip->Events.push_back(std::move(event));
}

void AnimatorManager::ClearAllEventsFromClip(AnimationClip* clip) {
  if (!clip) return Log::Error("ClearAllEventsFromClip: AnimationClip is null!");
  clip->Events.clear();
  Log::Info("ClearAllEventsFromClip: All events cleared from clip '{}'.", clip->Name);
}

void AnimatorManager::AddStartEvent(Animator& animator, std::string_view stateName, AnimationEvent event) {
  event.Time = 0;
  AddEventToClip(GetClipFromAnimator(animator, stateName), std::move(event));
}

void AnimatorManager::AddFinishedEvent(Animator& animator, std::string_view stateName, AnimationEvent event) {
  AnimationClip* clip = GetClipFromAnimator(animator, stateName);
  // The length is already in seconds, so `useFrames` stays off in the call below. A null clip is
  // passed on, and AddEventToClip logs it and returns.
  if (clip) event.Time = clip->Length;
  AddEventToClip(clip, std::move(event));
}

Task<bool> AnimatorManager::WaitForSecondsAsync(float seconds, const CancellationToken& token) {
  // 1.2345 seconds become 1234 milliseconds, and so 1.234.
  return RealDelay(std::trunc(seconds * 1000) / 1000, token);
}

Task<bool> AnimatorManager::PlayAnimatorAsync(Animator& animator, std::string_view animationName,
                                              const CancellationToken& token) {
  animator.Play(animationName);
  const AnimationClip* clip = GetClipFromAnimator(animator, animationName);
  // The name serves both as the state to play and as the clip to measure. If no clip is found, the
  // wait lasts MissingClipWait.
  return WaitForSecondsAsync(clip ? clip->Length : MissingClipWait, token);
}

Task<bool> AnimatorManager::PlayParticleAsync(ParticleSystem& particle, const CancellationToken& token) {
  return PlayParticleAsync(particle, particle.Duration(), token);
}

Task<bool> AnimatorManager::PlayParticleAsync(ParticleSystem& particle, float duration,
                                              const CancellationToken& token) {
  particle.Play();
  return WaitForSecondsAsync(duration, token);
}

Task<bool> AnimatorManager::PlayTweenAsync(const Tween& tween, const CancellationToken& token) {
  const CompletionSource<bool> result;
  if (tween.IsActive()) {
    // The callbacks hold their own copies of the source, because this call returns before the
    // tween ends. A tween that is already inactive gets no callbacks, and FailOnceEnded gives
    // false for it.
    tween.OnComplete([result] { result.TrySetResult(true); }).OnKill([result] { result.TrySetResult(false); });
  }
  // Registered after the callbacks, so that a kill by the token is reported through OnKill.
  token.Register([tween] { tween.Kill(); });
  FailOnceEnded(tween, result);
  return result.GetTask();
}

}  // namespace lanternfall
