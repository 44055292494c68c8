#pragma once

#include "engine/audio/audio_device.h"

namespace lanternfall {

// Sound through SDL2_mixer. Music is streamed, one piece at a time; effects are decoded when first played.
class MixerAudioDevice final : public AudioDevice {
 public:
  // Throws where the machine has no sound output.
  MixerAudioDevice();
  ~MixerAudioDevice() override;

  std::shared_ptr<const AudioClip> LoadClip(const std::string& path) override;
  std::unique_ptr<AudioPlayer> CreatePlayer() override;

 private:
  class Player;
  struct Outputs;

  std::unique_ptr<Outputs> _outputs;
};

}  // namespace lanternfall
