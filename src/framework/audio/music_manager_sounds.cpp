/*
 * Plays effects through two players: one for one-shots, and one for a single sound that the next
 * PlaySound replaces. Both forms of PlaySound go through StartSound, where `isAsync` affects only
 * the warnings. Paths and clips come from the same helpers and cache as the music.
 */
#include "engine/core/math.h"
#include "framework/audio/music_manager.h"

namespace lanternfall {

void MusicManager::SetSoundVolume(float volume) {
  _soundVolume = Clamp01(volume);
  if (_oneShotSoundPlayer) _oneShotSoundPlayer->SetVolume(_soundVolume);
  if (_soundPlayer) _soundPlayer->SetVolume(_soundVolume);
}

void MusicManager::PlayOnceShotSound(std::string_view name, float volumeScale) {
  // A muted one-shot is dropped without a warning and is not made up for later, unlike muted
  // music.
  if (_soundVolume <= 0) return;
  if (!_oneShotSoundPlayer) return Log::Warning("播放一次性音效失败，OneShotSoundPlayer 未初始化");
  const std::string path = GetSoundPath(name);
  const auto clip = GetAudioClip(path);
  if (!clip) return Log::Warning("播放一次性音效失败，未找到资源: {}", path);

  // The player applies the sound volume.
  _oneShotSoundPlayer->PlayOneShot(clip, Clamp01(volumeScale));
}

void MusicManager::PlaySound(std::string_view name, bool loop, float volumeScale) {
  StartSound(name, loop, volumeScale, false);
}

void MusicManager::PlaySoundAsync(std::string_view name, bool loop, float volumeScale) {
  StartSound(name, loop, volumeScale, true);
}

void MusicManager::StartSound(std::string_view name, bool loop, float volumeScale, bool isAsync) {
  const auto warn = [&](std::string_view reason) {
    Log::Warning("{}播放音效失败，{}", WarningPrefix(isAsync), reason);
  };
  if (name.empty()) return warn("名称为空");
  if (!_soundPlayer) return warn("SoundPlayer 未初始化");
  const std::string path = GetSoundPath(name);
  const auto clip = GetAudioClip(path, isAsync);
  // Nothing has changed up to here, so a failed request leaves the previous sound and its name as
  // they were.
  if (!clip) return warn("未找到资源: " + path);

  _curSoundName = name;
  _soundPlayer->SetClip(clip);
  _soundPlayer->SetLoop(loop);
  // A scale of 0.5 at a sound volume of 0.8 gives 0.4. At volume 0 the sound still starts, so a
  // loop can be heard once SetSoundVolume raises it.
  _soundPlayer->SetVolume(Clamp01(volumeScale) * _soundVolume);
  _soundPlayer->Play(0);
}

void MusicManager::StopSound() {
  _curSoundName.clear();
  // Without a clip, ResumeSound does nothing until StartSound sets a new one.
  if (_soundPlayer) _soundPlayer->SetClip(nullptr);
  SetSoundLoop(false);
}

void MusicManager::PauseSound() {
  if (_soundPlayer && _soundPlayer->IsPlaying()) _soundPlayer->Pause();
}

void MusicManager::ResumeSound() {
  if (_soundPlayer && _soundPlayer->Clip()) _soundPlayer->Resume();
}

void MusicManager::SetSoundLoop(bool loop) {
  if (_soundPlayer) _soundPlayer->SetLoop(loop);
}

}  // namespace lanternfall
