/*
 * Advances the playing clip on each update: moves the time, poses the nodes, then raises the
 * events that were passed. The clip is held by a pointer into a deque, where appending does not
 * move the existing clips. Each start or stop raises a count, by which the update notices that a
 * listener changed the playback.
 */
#include "engine/animation/animator.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/properties.h"

namespace lanternfall {

AnimationClip* Animator::FindClip(std::string_view name) {
  return FindIf(_clips, [&](const AnimationClip& clip) { return clip.Name == name; });
}

void Animator::Play(std::string_view clipName) {
  const AnimationClip* clip = FindClip(clipName);
  if (!clip) {
    Log::Warning("{} has no animation named {}", GetNode().Name(), clipName);
    return;
  }
  _playing = clip;
  _time = 0;
  ++_playCount;
  Pose();
}

void Animator::Stop() {
  _playing = nullptr;
  ++_playCount;
}

void Animator::Describe(Properties& properties) {
  properties.Records("Clip", [&](Properties& clip) { _clips.emplace_back().Describe(clip); });
  properties.Value("play", _clipOnEnable);
  if (!_clipOnEnable.empty() && !FindClip(_clipOnEnable)) properties.Fail("no clip is named " + _clipOnEnable);
}

void Animator::OnEnabled() {
  if (!_clipOnEnable.empty()) Play(_clipOnEnable);
}

void Animator::Update() {
  if (!_playing) return;
  const AnimationClip& clip = *_playing;
  const float from = _time;
  const float to = from + Time::DeltaTime();
  const bool reachesEnd = to >= clip.Length;
  _time = clip.IsLooping ? std::fmod(to, clip.Length) : std::min(to, clip.Length);
  Pose();
  // Cleared before the events go out, so a listener sees the clip as ended, and another clip that
  // it starts stays in place.
  if (reachesEnd && !clip.IsLooping) _playing = nullptr;

  std::vector<AnimationEvent> passed;
  const auto gather = [&](auto isPassed) {
    const auto first = std::ssize(passed);
    std::ranges::copy_if(clip.Events, std::back_inserter(passed), isPassed, &AnimationEvent::Time);
    std::ranges::stable_sort(passed.begin() + first, passed.end(), {}, &AnimationEvent::Time);
  };
  // An event exactly at `to` waits for the next update unless the clip ends. When a looping 1 s
  // clip goes from 0.9 by 0.2, this takes the events from 0.9 on, and the next line adds those
  // before 0.1 after them.
  gather([&](float time) { return time >= from && (time < to || reachesEnd); });
  if (reachesEnd && clip.IsLooping) gather([&](float time) { return time < _time; });

  // A listener that stops the clip, or plays another, silences the rest.
  const int playCount = _playCount;
  for (const AnimationEvent& event : passed) {
    if (_playCount == playCount) OnEvent(event);
  }
}

void Animator::Pose() {
  for (const AnimationTrack& track : _playing->Tracks) track.Apply(GetNode(), _time);
}

}  // namespace lanternfall
