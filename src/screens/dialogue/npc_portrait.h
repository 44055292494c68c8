#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"

namespace lanternfall {

// Moves a speaker's mouth and gives them a voice while their line is typed.
class NpcPortrait final : public Component {
 public:
  // The mouth rests as the template draws it, and talks through the sprites of the `<Mouth>` records.
  void Describe(Properties& properties) override;

 private:
  static constexpr int CharactersPerMouth = 3;
  static constexpr int CharactersPerSound = 4;
  static constexpr std::string_view DialogueSounds[] = {"拟声词_2", "拟声词_3", "拟声词_4", "拟声词_5", "拟声词_6"};

  void OnCreated() override { _defaultMouthSprite = _mouthImg->GetSprite(); }
  void OnEnabled() override;
  void OnDisabled() override;

  void OnCharacterVisible();
  void OnTextShowFinished();

  Handle<Image> _mouthImg;
  std::vector<const Sprite*> _mouthSprites;
  const Sprite* _defaultMouthSprite = nullptr;

  int _counter = 0;
  size_t _currMouthSpriteIndex = 0;
  // The voice carries on from line to line, so that no two lines begin alike.
  int _soundCounter = 0;
  size_t _currSoundIndex = 0;
};

}  // namespace lanternfall
