/*
 * Plays sound through SDL_mixer, whose single music stream and fixed set of channels are shared by
 * all players. A clip's length decides its route: a long one is streamed, a short one is decoded
 * whole and played on a channel. Outputs records who used the stream and each channel last, and a
 * player touches only those marked with its own pointer, so it cannot disturb a sound that has
 * since taken its place. Players hold a reference to the device's Outputs and must be destroyed
 * before it.
 */
#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
// Two 16-bit samples make 4 bytes. An offset into decoded sound must be a multiple of this, or the
// samples would be misread.
constexpr int BytesPerSampleFrame = SpeakerCount * sizeof(int16_t);
constexpr int BufferedSampleFrames = 1024;
constexpr int ChannelCount = 32;
constexpr float LongestEffectSeconds = 10;

struct MixerClip final : AudioClip {
  // A clip of exactly ten seconds is still an effect. Length has to be set before this is asked.
  bool IsMusic() const { return Length > LongestEffectSeconds; }

  // Null if the file cannot be decoded.
  Mix_Chunk* Samples() const {
    // The result is kept for the clip's lifetime. After a failure it stays null, so the next play
    // tries again.
    if (!Decoded) Decoded.reset(Mix_LoadWAV(File.c_str()));
    return Decoded.get();
  }

  std::string File;
  // Kept only for music. LoadClip frees it once an effect's length is known.
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Stream{nullptr, &Mix_FreeMusic};
  mutable std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Decoded{nullptr, &Mix_FreeChunk};
};

// Gains outside 0 to 1 are clamped. A gain of 0.5 gives 64 of the mixer's 128.
int MixerVolume(float gain) { return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME); }

}  // namespace

// Who used each of the mixer's outputs last.
struct MixerAudioDevice::Outputs {
  struct Channel {
    const Player* Owner = nullptr;
    // Keeps the samples alive while the mixer reads them through the view below.
    std::shared_ptr<const MixerClip> Clip;
    Mix_Chunk Samples{};  // A view of the clip from where it was started.
    float Gain = 1;
    bool IsOneShot = false;
  };

  const Player* StreamOwner = nullptr;
  std::array<Channel, ChannelCount> Channels;
};

class MixerAudioDevice::Player final : public AudioPlayer {
 public:
  explicit Player(Outputs& outputs) : _outputs(outputs) {}
  // Gives up the outputs while the pointer is still good. A later player at the same address would
  // otherwise pass for their owner.
  ~Player() override { Stop(); }

  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    // Must come before the old clip is let go, since the mixer may still be reading its stream.
    StopClip();
    _clip = std::static_pointer_cast<const MixerClip>(clip);
  }
  const AudioClip* Clip() const override { return _clip.get(); }

  void SetVolume(float volume) override {
    _volume = volume;
    if (OwnsStream()) Mix_VolumeMusic(MixerVolume(volume));
    ForOwnChannels([&](int index, const Channel& channel) { Mix_Volume(index, MixerVolume(volume * channel.Gain)); });
  }
  float Volume() const override { return _volume; }

  // The mixer learns of looping only when a clip starts.
  void SetLoop(bool isLooping) override {
    // Music carries on from where it was, while an effect starts over. If nothing has started,
    // Seek does nothing and the setting waits for the next Play.
    if (std::exchange(_isLooping, isLooping) == isLooping) return;
    Seek(OwnsStream() ? static_cast<float>(Mix_GetMusicPosition(_clip->Stream.get())) : 0);
  }

  void Play(float startSeconds) override {
    StopClip();
    if (!_clip) return;
    if (_clip->IsMusic()) {
      _outputs.StreamOwner = this;
      // The volume belongs to the shared stream, so another player may have changed it.
      Mix_VolumeMusic(MixerVolume(_volume));
      Mix_FadeInMusicPos(_clip->Stream.get(), _isLooping ? -1 : 0, 0, startSeconds);
      Mix_ResumeMusic();
    } else {
      // A channel loops whole, so a looping effect starts at its beginning.
      StartChannel({this, _clip}, _isLooping ? 0 : startSeconds, _isLooping);
    }
  }

  void Seek(float seconds) override {
    if (!HasStarted()) return;
    // Play clears the pause flag through StopClip, so it is saved here and put back.
    const bool wasPaused = _isPaused;
    Play(seconds);
    if (wasPaused) Pause();
  }

  void Pause() override {
    _isPaused = true;
    if (OwnsStream()) Mix_PauseMusic();
    ForOwnChannels([](int index, const Channel&) { Mix_Pause(index); });
  }

  void Resume() override {
    _isPaused = false;
    if (OwnsStream()) Mix_ResumeMusic();
    ForOwnChannels([](int index, const Channel&) { Mix_Resume(index); });
  }

  void Stop() override {
    StopClip();
    // StopClip passes over one-shots, so that they ring on when the clip changes. Here they end
    // too.
    ForOwnChannels([](int index, Channel& channel) { Release(index, channel); });
  }

  bool IsPlaying() const override { return HasStarted() && !_isPaused; }

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override {
    StartChannel({this, std::static_pointer_cast<const MixerClip>(clip), {}, volumeScale, true}, 0, false);
  }

 private:
  using Channel = Outputs::Channel;

  static void Release(int index, Channel& channel) {
    // Halting comes first, because clearing the record may free the samples being played.
    Mix_HaltChannel(index);
    channel = {};
  }

  template <class Visit>
  void ForOwnChannels(Visit visit) const {
    for (int index = 0; index < ChannelCount; ++index) {
      if (_outputs.Channels[index].Owner == this) visit(index, _outputs.Channels[index]);
    }
  }

  bool OwnsStream() const { return _outputs.StreamOwner == this; }

  // A paused clip still counts, as the mixer goes on reporting it as playing. One-shots do not.
  bool HasStarted() const {
    bool isSounding = OwnsStream() && Mix_PlayingMusic();
    ForOwnChannels([&](int index, const Channel& channel) { isSounding |= !channel.IsOneShot && Mix_Playing(index); });
    return isSounding;
  }

  void StopClip() {
    _isPaused = false;
    if (OwnsStream()) {
      Mix_HaltMusic();
      _outputs.StreamOwner = nullptr;
    }
    ForOwnChannels([](int index, Channel& channel) {
      if (!channel.IsOneShot) Release(index, channel);
    });
  }

  // With every channel busy, one more sound would not be heard anyway.
  void StartChannel(Channel use, float startSeconds, bool isLooping) {
    const Mix_Chunk* samples = use.Clip->Samples();
    // Any channel that is not playing will do. A finished one keeps its old Owner until it is
    // released or taken again.
    const int index = Mix_GroupAvailable(-1);
    if (!samples || index < 0) return;

    // Rounds down to a whole sample frame, then counts bytes: 0.5 seconds is 22050 frames or 88200
    // bytes. A start past the end leaves an empty view.
    const Uint32 skipped = std::min<Uint32>(FloorToInt(startSeconds * SampleRate) * BytesPerSampleFrame, samples->alen);
    Channel& channel = _outputs.Channels[index] = std::move(use);
    // The leading 0 marks the buffer as borrowed; the clip's own chunk frees it.
    channel.Samples = {0, samples->abuf + skipped, samples->alen - skipped, MIX_MAX_VOLUME};
    Mix_Volume(index, MixerVolume(_volume * channel.Gain));
    // The mixer keeps this chunk's address, so it has to live in Outputs and not on the stack.
    Mix_PlayChannel(index, &channel.Samples, isLooping ? -1 : 0);
  }

  Outputs& _outputs;
  std::shared_ptr<const MixerClip> _clip;
  float _volume = 1;
  bool _isLooping = false;
  bool _isPaused = false;
};

MixerAudioDevice::MixerAudioDevice() : _outputs(std::make_unique<Outputs>()) {
  if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, SpeakerCount, BufferedSampleFrames, nullptr, 0) != 0) {
    throw std::runtime_error(Mix_GetError());
  }
  Mix_AllocateChannels(ChannelCount);
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudioDevice::LoadClip(const std::string& path) {
  const std::optional<std::string> file = Resources::Current().Locate(path + ".ogg");
  if (!file) return nullptr;

  auto clip = std::make_shared<MixerClip>();
  clip->Path = path;
  clip->File = *file;
  clip->Stream.reset(Mix_LoadMUS(file->c_str()));
  if (!clip->Stream) {
    Log::Error("{}: {}", path, Mix_GetError());
    return nullptr;
  }
  clip->Length = static_cast<float>(Mix_MusicDuration(clip->Stream.get()));
  // The stream was opened to learn the length. An effect plays from decoded samples instead.
  if (!clip->IsMusic()) clip->Stream.reset();
  return clip;
}

std::unique_ptr<AudioPlayer> MixerAudioDevice::CreatePlayer() { return std::make_unique<Player>(*_outputs); }

}  // namespace lanternfall
