/*
 * Runs the music track and the pool and clip cache that sounds use as well. Play and change
 * requests end in StartMusic, which loads the clip, starts it silent and fades it in. Fades move
 * _musicLevel, and the player gets that level times the music volume, so a volume change and a
 * running fade do not overwrite each other. While the music volume is 0, a request is kept in
 * _mutedRequest until SetMusicVolume raises it. Without an audio device the players stay null, and
 * the public methods check for that.
 */
#include "framework/audio/music_manager.h"

#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "framework/pools/res_manager.h"

namespace lanternfall {

void MusicManager::Initialize() {
  SingletonManager::Initialize();
  _oneShotSoundPlayer = GetAudioSourceFromPool();
  _soundPlayer = GetAudioSourceFromPool();
  _musicPlayer = GetAudioSourceFromPool();
  // The volumes come after the players, since the setters pass them on only to players that exist.
  const AudioVolumes volumes = _savedVolumes ? _savedVolumes() : AudioVolumes();
  SetMusicVolume(volumes.Music);
  SetSoundVolume(volumes.Sound);
}

void MusicManager::Shutdown() {
  // With a duration of 0 this kills the fade, whose callbacks use _musicPlayer unchecked, before
  // the player is released.
  StopMusic(0);
  StopSound();
  _audioSourcePool.clear();
  _oneShotSoundPlayer.reset();
  _soundPlayer.reset();
  _musicPlayer.reset();
  _audioClips.clear();
  SingletonManager::Shutdown();
}

void MusicManager::SetMusicVolume(float volume) {
  _musicVolume = Clamp01(volume);
  if (!_musicPlayer) return;
  // Applies the new volume at the current level: level 0.5 at volume 0.8 is heard at 0.4. A track
  // muted while playing keeps running and is heard again from wherever it has got to.
  SetMusicLevel(_musicLevel);
  if (_musicVolume > 0 && _mutedRequest) {
    // Has to be a copy, because StartMusic resets _mutedRequest before it reads the request.
    MusicRequest request = *_mutedRequest;
    request.FadeIn = std::min(request.FadeIn, LongestFadeInOnUnmute);
    StartMusic(request);
  }
}

void MusicManager::ChangeMusicAsync(std::string_view name, float stopDuration, float playDuration, float volumeScale,
                                    float startTime) {
  if (name == _curMusicName) return;
  const MusicRequest request{std::string(name), playDuration, volumeScale, startTime, true};
  if (const Tween fade = StopMusic(stopDuration); fade.IsActive()) {
    fade.OnComplete([this, request] { StartMusic(request); });
  } else {
    StartMusic(request);
  }
}

void MusicManager::ChangeMusic(std::string_view name, int duration, float volumeScale, float startTime) {
  if (name == _curMusicName) return;
  const auto seconds = static_cast<float>(duration);
  if (const Tween fade = StopMusic(seconds); fade.IsActive()) {
    // The name is copied into a string, as the caller's view may be gone when the fade ends. The
    // duration is used twice: 3 seconds out, then 3 seconds in.
    fade.OnComplete([=, this, name = std::string(name)] { PlayMusic(name, seconds, volumeScale, startTime); });
  } else {
    PlayMusic(name, 0, volumeScale, startTime);
  }
}

void MusicManager::PlayMusic(std::string_view name, float duration, float volumeScale, float startTime) {
  StartMusic({std::string(name), duration, volumeScale, startTime, false});
}

void MusicManager::PlayMusicAsync(std::string_view name, float duration, float volumeScale, float startTime) {
  StartMusic({std::string(name), duration, volumeScale, startTime, true});
}

void MusicManager::StartMusic(const MusicRequest& request) {
  const auto warn = [&](std::string_view reason) {
    Log::Warning("{}播放音乐失败，{}", WarningPrefix(request.IsAsync), reason);
  };
  // Both checks come before any change, so a request that fails here leaves the current track
  // alone.
  if (request.Name.empty()) return warn("名称为空");
  if (!_musicPlayer) return warn("MusicPlayer 未初始化");

  _musicFade.Kill();
  _mutedRequest.reset();
  SetMusicLevel(0);
  if (_musicVolume <= 0) {
    // The name is set even though nothing plays, so that ChangeMusic ignores a repeated request
    // for this track.
    _curMusicName = request.Name;
    _mutedRequest = request;
    return;
  }

  const std::string path = GetMusicPath(request.Name);
  const auto clip = GetAudioClip(path, request.IsAsync);
  if (!clip) return warn("未找到资源: " + path);
  // Must come before Play, since ClampStartTime reads the length of the player's clip.
  _musicPlayer->SetClip(clip);
  _musicPlayer->SetLoop(true);
  _musicPlayer->Play(ClampStartTime(request.StartTime));
  _curMusicName = request.Name;
  FadeMusic(Clamp01(request.VolumeScale), request.FadeIn).SetEase(request.IsAsync ? Ease::Linear : Ease::OutQuad);
}

Tween MusicManager::StopMusic(float duration, float timeScale) {
  if (!_musicPlayer) return {};
  _musicFade.Kill();
  // The request and the name go at once, not when the fade ends. Otherwise raising the volume
  // could start a track that was stopped.
  _mutedRequest.reset();
  _curMusicName.clear();

  // A fade of 2 seconds at a time scale of 0.5 takes 4. The lower bound avoids a division by zero.
  const float seconds = duration / std::max(timeScale, LowestTimeScale);
  if (seconds > 0) return FadeMusic(0, seconds).OnComplete([this] { _musicPlayer->Stop(); });
  SetMusicLevel(0);
  _musicPlayer->Stop();
  return {};
}

Tween MusicManager::FadeMusic(float level, float duration) {
  // Starts from the current level, so a stop in the middle of a fade-in does not jump. Callers
  // kill the previous fade first.
  return _musicFade = TweenValue(*this, _musicLevel, level, duration, [this](float now) { SetMusicLevel(now); });
}

void MusicManager::SetMusicLevel(float level) {
  _musicLevel = level;
  _musicPlayer->SetVolume(_musicLevel * _musicVolume);
}

float MusicManager::ClampStartTime(float startTime) const {
  // In a clip of 30 seconds, a start at 45 becomes 29.99. Clips shorter than the margin start at
  // 0. The player must have a clip.
  return std::clamp(startTime, 0.0f, std::max(_musicPlayer->Clip()->Length - ClipEndMargin, 0.0f));
}

void MusicManager::PauseMusic() {
  if (!_musicPlayer || !_musicPlayer->IsPlaying()) return;
  _musicFade.Kill();
  _musicPlayer->Pause();
}

void MusicManager::ResumeMusic() {
  if (_musicPlayer && _musicPlayer->Clip()) _musicPlayer->Resume();
}

void MusicManager::SetMusicLoop(bool loop) {
  if (_musicPlayer) _musicPlayer->SetLoop(loop);
}

void MusicManager::SetMusicPlaybackTime(float startTime) {
  if (_musicPlayer && _musicPlayer->Clip()) _musicPlayer->Seek(ClampStartTime(startTime));
}

void MusicManager::PreloadMusic(std::string_view name) {
  if (name.empty() || !_musicPlayer) return;
  if (const auto clip = GetAudioClip(GetMusicPath(name))) {
    _musicPlayer->SetClip(clip);
    _musicPlayer->Play(0);
  }
}

std::unique_ptr<AudioPlayer> MusicManager::GetAudioSourceFromPool(float volume) {
  if (!AudioDevice::IsAvailable()) return nullptr;
  if (_audioSourcePool.empty()) _audioSourcePool.push_back(AudioDevice::Current().CreatePlayer());
  std::unique_ptr<AudioPlayer> source = std::move(_audioSourcePool.back());
  _audioSourcePool.pop_back();
  // Set on every take, because ReleaseAudioSourceToPool leaves the last user's volume in place.
  // The caller then owns the player.
  source->SetVolume(Clamp01(volume));
  return source;
}

void MusicManager::ReleaseAudioSourceToPool(std::unique_ptr<AudioPlayer> source) {
  if (!source) return;
  source->SetClip(nullptr);
  source->SetLoop(false);
  _audioSourcePool.push_back(std::move(source));
}

std::shared_ptr<const AudioClip> MusicManager::GetAudioClip(const std::string& path, bool isAsync) {
  if (path.empty()) return nullptr;
  // A reference to the map's entry, so that the load below fills the cache. After a failed load
  // the entry stays null, which makes the next request load again.
  std::shared_ptr<const AudioClip>& clip = _audioClips[path];
  if (!clip) clip = ResManager::Instance().LoadClip(path);
  if (!clip) Log::Warning("{}加载音频失败: {}", WarningPrefix(isAsync), path);
  return clip;
}

}  // namespace lanternfall
