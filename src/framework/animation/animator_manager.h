#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/async/cancellation.h"
#include "engine/tween/tween.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class ParticleSystem;

// Finds clips and puts events on them, and waits for animations. A wait counts real time, and gives
// true if the thing finished or false if it was cut short.
class AnimatorManager : public SingletonManager<AnimatorManager> {
 public:
  // Null if there is no such clip.
  static AnimationClip* GetClipFromAnimator(Animator& animator, std::string_view stateName);
  static bool CheckHasSameEvent(const AnimationClip& clip, std::string_view functionName);
  // A clip takes one event for each function. With `useFrames` the event's time counts frames.
  static void AddEventToClip(AnimationClip* clip, AnimationEvent event, bool useFrames = false);
  static void ClearAllEventsFromClip(AnimationClip* clip);
  // These set the event's time.
  static void AddStartEvent(Animator& animator, std::string_view stateName, AnimationEvent event);
  static void AddFinishedEvent(Animator& animator, std::string_view stateName, AnimationEvent event);

  // In whole milliseconds, rounded down.
  static Task<bool> WaitForSecondsAsync(float seconds, const CancellationToken& token = {});
  static Task<bool> PlayAnimatorAsync(Animator& animator, std::string_view animationName,
                                      const CancellationToken& token = {});
  static Task<bool> PlayParticleAsync(ParticleSystem& particle, const CancellationToken& token = {});
  static Task<bool> PlayParticleAsync(ParticleSystem& particle, float duration, const CancellationToken& token = {});
  // Replaces the tween's callbacks. Cancelling kills it.
  static Task<bool> PlayTweenAsync(const Tween& tween, const CancellationToken& token = {});

 private:
  static constexpr float DefaultFrameRate = 60;
  static constexpr float MissingClipWait = 1;
};

}  // namespace lanternfall
