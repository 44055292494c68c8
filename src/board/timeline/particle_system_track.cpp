/*
 * Drives a particle system from timeline clips. The behaviour writes a clip's overrides and starts
 * or stops the system, and the mixer then writes the weighted speed and size of the playing clips.
 * Both change the system's own settings, so the mixer keeps a copy from before the first clip and
 * gives it back on release.
 */
#include "board/timeline/particle_system_track.h"

namespace lanternfall {

void ParticleSystemBehaviour::OnBehaviourPlay(const ClipFrame& /*frame*/) {
  if (!_particleSystem) return;
  // The overrides are written before `Play`, so the first particles already have them.
  ParticleSettings& settings = _particleSystem->Settings;
  if (_clip.StartSpeed) settings.StartSpeed = *_clip.StartSpeed;
  if (_clip.StartSize) settings.StartSize = *_clip.StartSize;
  if (_clip.StartColor) settings.StartColor = *_clip.StartColor;
  if (_clip.PlayOnStart) _particleSystem->Play();
}

void ParticleSystemBehaviour::ProcessFrame(const ClipFrame& frame) {
  if (_particleSystem && !frame.IsRunning) _particleSystem->RestartAt(static_cast<float>(frame.Time));
}

void ParticleSystemBehaviour::OnBehaviourPause(const ClipFrame& /*frame*/) {
  // `ResetOnEnd` counts only together with `StopOnEnd`.
  if (!_particleSystem || !_clip.StopOnEnd) return;
  _particleSystem->Stop();
  if (_clip.ResetOnEnd) _particleSystem->Clear();
}

void ParticleSystemMixer::SaveOriginal() {
  // This runs at each evaluation, but only the first one saves. A later copy would hold the clips'
  // values.
  if (_targetSystem && !_original) _original = _targetSystem->Settings;
}

// The sums are not divided by the weights, so a clip that blends in alone swells from nothing.
void ParticleSystemMixer::ProcessFrame(const std::vector<Share>& shares) const {
  if (!_targetSystem) return;
  float speed = 0;
  float size = 0;
  for (const auto& [clip, weight] : shares) {
    speed += weight * clip->StartSpeed.value_or(0);
    size += weight * clip->StartSize.value_or(0);
  }
  // A lone clip of speed 4 at weight 0.5 gives 2. A sum of 0, as when no clip sets a speed, leaves
  // the setting untouched.
  if (speed > 0) _targetSystem->Settings.StartSpeed = speed;
  if (size > 0) _targetSystem->Settings.StartSize = size;
}

void ParticleSystemMixer::OnPlayableDestroy() {
  // Emptying the copy lets the next playing save afresh, and makes a second release harmless to
  // the settings.
  const std::optional<ParticleSettings> original = std::exchange(_original, std::nullopt);
  if (!original || !_targetSystem) return;
  ParticleSettings& settings = _targetSystem->Settings;
  settings.StartSpeed = original->StartSpeed;
  settings.StartSize = original->StartSize;
  settings.StartColor = original->StartColor;
  _targetSystem->StopAndClear();
}

void ParticleSystemTrack::Evaluate(double time, bool isRunning) {
  _mixer.SaveOriginal();
  // The clips go first, so that the blend has the last word on speed and size.
  ClipTrack::Evaluate(time, isRunning);

  std::vector<ParticleSystemMixer::Share> shares;
  for (const Input& input : _inputs) {
    if (input.IsPlaying) shares.push_back({&input.Playable.Clip(), input.Span.WeightAt(time)});
  }
  _mixer.ProcessFrame(shares);
}

}  // namespace lanternfall
