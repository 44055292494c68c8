#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lanternfall {

// Plays one of its named clips at a time on its node and the nodes under it, in game time.
class Animator final : public Component {
 public:
  // Raised as playback passes each event of the clip, never from inside `Play`.
  Signal<const AnimationEvent&> OnEvent;

  std::deque<AnimationClip>& Clips() { return _clips; }
  // The first of that name, or null.
  AnimationClip* FindClip(std::string_view name);

  // From the start, whose pose shows at once. An unknown name is a warning and changes nothing.
  void Play(std::string_view clipName);
  // Leaves the pose as it is.
  void Stop();
  bool IsPlaying() const { return _playing != nullptr; }

  void Describe(Properties& properties) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void Update() override;

  void Pose();

  std::deque<AnimationClip> _clips;
  std::string _clipOnEnable;
  const AnimationClip* _playing = nullptr;
  float _time = 0;
  int _playCount = 0;
};

}  // namespace lanternfall
