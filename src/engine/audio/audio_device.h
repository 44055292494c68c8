#pragma once

#include <memory>
#include <string>

#include "engine/core/service.h"

namespace lanternfall {

// A loaded sound or piece of music. Each device derives its own kind.
struct AudioClip {
  virtual ~AudioClip() = default;

  std::string Path;
  float Length = 0;  // Seconds.
};

// Plays one clip at a time, and any number of one-shots over it. Falls silent when destroyed.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;

  // Stops what was playing.
  virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
  virtual const AudioClip* Clip() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
  virtual void SetLoop(bool isLooping) = 0;

  virtual void Play(float startSeconds) = 0;
  virtual void Seek(float seconds) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  // Its gain is `volumeScale` times the player's volume.
  virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;
};

// The machine's sound output, or silence where it has none.
class AudioDevice : public Service<AudioDevice> {
 public:
  virtual ~AudioDevice() = default;

  // By resource path without the ending, such as "Audio/Sound/铃铛". Null if there is no such clip.
  virtual std::shared_ptr<const AudioClip> LoadClip(const std::string& path) = 0;
  virtual std::unique_ptr<AudioPlayer> CreatePlayer() = 0;
};

}  // namespace lanternfall
