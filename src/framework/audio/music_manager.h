#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_volumes.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// One looping music track with fades, one-shot effects, and one replaceable sound. Clips are found by
// name and kept. Every failure is a warning. A load finishes inside its call, so the "Async" forms
// differ from their twins only in their fade and their warnings.
class MusicManager : public SingletonManager<MusicManager> {
 public:
  explicit MusicManager(VolumeSource savedVolumes = {}) : _savedVolumes(std::move(savedVolumes)) {}

  void Initialize() override;
  void Shutdown() override;

  // From 0 to 1. A change also re-aims a running fade, and starts a track that was asked for while muted.
  float MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(float volume);
  float SoundVolume() const { return _soundVolume; }
  void SetSoundVolume(float volume);

  // The track that plays or has been asked for; empty after a stop.
  const std::string& CurMusicName() const { return _curMusicName; }
  // These fade the current track out first, and do nothing if it is the one asked for.
  void ChangeMusicAsync(std::string_view name, float stopDuration, float playDuration, float volumeScale = 1,
                        float startTime = 0);
  void ChangeMusic(std::string_view name, int duration, float volumeScale = 1, float startTime = 0);
  void PlayMusic(std::string_view name, float duration, float volumeScale = 1, float startTime = 0);
  void PlayMusicAsync(std::string_view name, float duration, float volumeScale = 1, float startTime = 0);
  // Gives the fade, which is inactive if the stop was immediate.
  Tween StopMusic(float duration, float timeScale = 1);
  void PauseMusic();
  void ResumeMusic();
  void SetMusicLoop(bool loop);
  void SetMusicPlaybackTime(float startTime);
  void PreloadMusic(std::string_view name);

  void PlayOnceShotSound(std::string_view name, float volumeScale = 1);

  const std::string& CurSoundName() const { return _curSoundName; }
  void PlaySound(std::string_view name, bool loop = false, float volumeScale = 1);
  void PlaySoundAsync(std::string_view name, bool loop = false, float volumeScale = 1);
  void StopSound();
  void PauseSound();
  void ResumeSound();
  void SetSoundLoop(bool loop);

  // Null where there is no audio device.
  std::unique_ptr<AudioPlayer> GetAudioSourceFromPool(float volume = 1);
  void ReleaseAudioSourceToPool(std::unique_ptr<AudioPlayer> source);

  static std::string GetMusicPath(std::string_view name) { return "Audio/Music/" + std::string(name); }
  static std::string GetSoundPath(std::string_view name) { return "Audio/Sound/" + std::string(name); }
  // Null if it is missing; a later request tries again.
  std::shared_ptr<const AudioClip> GetAudioClip(const std::string& path, bool isAsync = false);

 private:
  struct MusicRequest {
    std::string Name;
    float FadeIn;
    float VolumeScale;
    float StartTime;
    bool IsAsync;
  };

  // Whoever drags the slider up wants to hear the result, not to wait out a battle's slow fade-in.
  static constexpr float LongestFadeInOnUnmute = 0.5f;
  static constexpr float LowestTimeScale = 0.01f;
  static constexpr float ClipEndMargin = 0.01f;

  static std::string_view WarningPrefix(bool isAsync) { return isAsync ? "异步" : ""; }

  void StartMusic(const MusicRequest& request);
  Tween FadeMusic(float level, float duration);
  void SetMusicLevel(float level);
  float ClampStartTime(float startTime) const;
  void StartSound(std::string_view name, bool loop, float volumeScale, bool isAsync);

  VolumeSource _savedVolumes;
  std::vector<std::unique_ptr<AudioPlayer>> _audioSourcePool;
  std::map<std::string, std::shared_ptr<const AudioClip>> _audioClips;

  std::unique_ptr<AudioPlayer> _musicPlayer;
  std::string _curMusicName;
  std::optional<MusicRequest> _mutedRequest;
  Tween _musicFade;
  float _musicLevel = 1;  // What the fades move: the share of the music volume that is heard.
  float _musicVolume = 1;

  std::unique_ptr<AudioPlayer> _oneShotSoundPlayer;
  std::unique_ptr<AudioPlayer> _soundPlayer;
  std::string _curSoundName;
  float _soundVolume = 1;
};

}  // namespace lanternfall
