#pragma once

#include <deque>
#include <string>

#include "engine/audio/audio_device.h"

namespace lanternfall {

// Goes through the motions of playing without a sound, and remembers what it was asked to play.
// A clip exists when its file does, and lasts as long on the engine's clock.
class SilentAudioDevice final : public AudioDevice {
 public:
  struct Playback {
    std::string Path;
    float Gain = 1;
    float StartSeconds = 0;
    bool IsOneShot = false;
  };

  std::shared_ptr<const AudioClip> LoadClip(const std::string& path) override;
  std::unique_ptr<AudioPlayer> CreatePlayer() override;

  // The latest starts and seeks, oldest first.
  const std::deque<Playback>& History() const { return _history; }
  void ClearHistory() { _history.clear(); }
  // How often the history has a clip, named without its folder: "铃铛".
  int TimesPlayed(const std::string& name) const;

 private:
  class Player;

  static constexpr size_t LongestHistory = 1024;

  void Record(Playback playback);

  std::deque<Playback> _history;
};

}  // namespace lanternfall
