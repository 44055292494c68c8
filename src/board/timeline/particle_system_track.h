#pragma once

#include <optional>

#include "board/timeline/timeline_track.h"
#include "engine/particles/particle_system.h"

namespace lanternfall {

// Plays a particle system for a while. An override that is none leaves the system's own setting.
struct ParticleSystemClip {
  bool PlayOnStart = true;
  bool StopOnEnd = true;
  bool ResetOnEnd = true;  // The stop also takes the living particles.
  std::optional<float> StartSpeed;
  std::optional<float> StartSize;
  std::optional<Gradient> StartColor;
};

class ParticleSystemBehaviour final : public PlayableBehaviour {
 public:
  ParticleSystemBehaviour(Handle<ParticleSystem> system, ParticleSystemClip clip)
      : _particleSystem(system), _clip(std::move(clip)) {}

  const ParticleSystemClip& Clip() const { return _clip; }

  void OnBehaviourPlay(const ClipFrame& frame);
  void ProcessFrame(const ClipFrame& frame);
  void OnBehaviourPause(const ClipFrame& frame);

 private:
  Handle<ParticleSystem> _particleSystem;
  ParticleSystemClip _clip;
};

// Blends the speeds and sizes of overlapping clips, and in the end gives the system its own back.
class ParticleSystemMixer {
 public:
  struct Share {
    const ParticleSystemClip* Clip;
    float Weight;
  };

  explicit ParticleSystemMixer(Handle<ParticleSystem> target) : _targetSystem(target) {}

  // Before any clip touches the system.
  void SaveOriginal();
  void ProcessFrame(const std::vector<Share>& shares) const;
  void OnPlayableDestroy();

 private:
  Handle<ParticleSystem> _targetSystem;
  std::optional<ParticleSettings> _original;
};

class ParticleSystemTrack final : public ClipTrack<ParticleSystemBehaviour> {
 public:
  explicit ParticleSystemTrack(Handle<ParticleSystem> binding) : _binding(binding), _mixer(binding) {}

  void AddClip(ClipSpan span, ParticleSystemClip clip) { _inputs.push_back({span, {_binding, std::move(clip)}}); }

  void Evaluate(double time, bool isRunning) override;
  void Release() override { _mixer.OnPlayableDestroy(); }

 private:
  Handle<ParticleSystem> _binding;
  ParticleSystemMixer _mixer;
};

}  // namespace lanternfall
