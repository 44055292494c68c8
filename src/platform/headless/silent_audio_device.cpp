/*
 * Simulates playback by arithmetic on the engine's clock. LoadClip takes a clip's length from its
 * file, and a player stores the moment at which the clip will end and compares it with the time
 * whenever it is asked. Starts, effective seeks and one-shots go through Record into a capped
 * history, which TimesPlayed searches.
 */
#include "platform/headless/silent_audio_device.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/time.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

// An Ogg Vorbis file gives its sample rate on its first page and its sample count on its last.
float OggSeconds(const std::string& bytes) {
  constexpr size_t RateOffset = 40;
  constexpr size_t CountOffset = 6;
  uint32_t rate = 0;
  int64_t count = 0;
  const size_t lastPage = bytes.rfind("OggS");
  // Data too short for either number counts as zero seconds, which keeps both copies within the
  // string.
  if (lastPage == std::string::npos || lastPage < RateOffset + sizeof rate) return 0;
  if (lastPage + CountOffset + sizeof count > bytes.size()) return 0;
  // The format stores both numbers in little-endian order, so plain copies need a machine of that
  // order.
  std::memcpy(&rate, &bytes[RateOffset], sizeof rate);
  std::memcpy(&count, &bytes[lastPage + CountOffset], sizeof count);
  return rate == 0 ? 0 : static_cast<float>(count) / static_cast<float>(rate);
}

}  // namespace

class SilentAudioDevice::Player final : public AudioPlayer {
 public:
  explicit Player(SilentAudioDevice& device) : _device(device) {}

  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    Stop();
    _clip = std::move(clip);
  }
  const AudioClip* Clip() const override { return _clip.get(); }
  void SetVolume(float volume) override { _volume = volume; }
  float Volume() const override { return _volume; }
  void SetLoop(bool isLooping) override { _isLooping = isLooping; }

  void Play(float startSeconds) override {
    if (!_clip) return;
    _pausedAt.reset();
    // Ten seconds of clip started at 4 end 6 seconds from now.
    _endsAt = Time::RealNow() + _clip->Length - startSeconds;
    _device.Record({_clip->Path, _volume, startSeconds, false});
  }

  void Seek(float seconds) override {
    // Asked first because Play clears the pause, which is then put back at the new position.
    const bool wasPaused = _pausedAt.has_value();
    if (wasPaused || IsPlaying()) Play(seconds);
    if (wasPaused) Pause();
  }

  void Pause() override {
    if (IsPlaying()) _pausedAt = Time::RealNow();
  }

  void Resume() override {
    // Shifts the end by the length of the pause: paused at 3 with the end at 10 and resumed at 8,
    // the clip ends at 15.
    if (_pausedAt) *_endsAt += Time::RealNow() - *_pausedAt;
    _pausedAt.reset();
  }

  void Stop() override {
    // Both go together, since Resume takes a set _pausedAt as proof that _endsAt is set.
    _endsAt.reset();
    _pausedAt.reset();
  }

  bool IsPlaying() const override { return _endsAt && !_pausedAt && (_isLooping || Time::RealNow() < *_endsAt); }

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override {
    _device.Record({clip->Path, _volume * volumeScale, 0, true});
  }

 private:
  // The device must outlive its players.
  SilentAudioDevice& _device;
  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1;
  bool _isLooping = false;
  std::optional<double> _endsAt;
  std::optional<double> _pausedAt;
};

std::shared_ptr<const AudioClip> SilentAudioDevice::LoadClip(const std::string& path) {
  const Resources& resources = Resources::Current();
  if (!resources.Locate(path + ".ogg")) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->Path = path;
  clip->Length = OggSeconds(resources.Read(path + ".ogg"));
  return clip;
}

std::unique_ptr<AudioPlayer> SilentAudioDevice::CreatePlayer() { return std::make_unique<Player>(*this); }

int SilentAudioDevice::TimesPlayed(const std::string& name) const {
  // The slash makes the whole file name count: "bell" does not match "sounds/doorbell".
  const auto isNamed = [&](const Playback& playback) { return playback.Path.ends_with("/" + name); };
  return static_cast<int>(std::ranges::count_if(_history, isNamed));
}

void SilentAudioDevice::Record(Playback playback) {
  if (_history.size() == LongestHistory) _history.pop_front();
  _history.push_back(std::move(playback));
}

}  // namespace lanternfall
