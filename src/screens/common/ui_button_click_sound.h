/*
 * Plays a named sound through `MusicManager` as soon as the pointer goes down on the control,
 * without waiting for the release. The template can change the sound or switch it off.
 */
#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"

namespace lanternfall {

// Plays a sound when its control is pressed.
class UIButtonClickSound final : public Component, public IPointerHandler {
 public:
  const std::string& SoundName() const { return _soundName; }

  void OnPointer(const PointerEvent& event) override {
    // An empty name silences the control just as the switch does.
    if (event.Type == PointerEventType::Down && _isPlayingSound && !_soundName.empty()) {
      MusicManager::Instance().PlayOnceShotSound(_soundName);
    }
  }

  void Describe(Properties& properties) override {
    properties.Value("isPlayingSound", _isPlayingSound);
    properties.Value("soundName", _soundName);
  }

 private:
  bool _isPlayingSound = true;
  std::string _soundName = "按钮点击_3";
};

}  // namespace lanternfall
