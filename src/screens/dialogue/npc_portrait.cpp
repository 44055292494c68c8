/*
 * Counts the typed characters, which arrive as events, and at fixed steps swaps the mouth sprite
 * and plays the next voice sound. When the text is finished the mouth returns to rest.
 */
#include "screens/dialogue/npc_portrait.h"

#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"

namespace lanternfall {

void NpcPortrait::Describe(Properties& properties) {
  properties.Field("mouthImg", _mouthImg);
  properties.Records("Mouth", [this](Properties& mouth) { mouth.Value("sprite", _mouthSprites.emplace_back()); });
  // OnCharacterVisible takes the index modulo the number of mouths, which an empty list would turn
  // into a division by zero.
  if (_mouthSprites.empty()) properties.Fail("a portrait needs a Mouth to talk with");
}

void NpcPortrait::OnEnabled() {
  Subscribe<DialogueCharacterVisibleArgs>(this, &NpcPortrait::OnCharacterVisible);
  Subscribe<DialogueTextShowFinishedArgs>(this, &NpcPortrait::OnTextShowFinished);
}

void NpcPortrait::OnDisabled() {
  SafeUnsubscribe<DialogueCharacterVisibleArgs>(this, &NpcPortrait::OnCharacterVisible);
  SafeUnsubscribe<DialogueTextShowFinishedArgs>(this, &NpcPortrait::OnTextShowFinished);
}

void NpcPortrait::OnCharacterVisible() {
  // With two sprites, characters 3, 6 and 9 show sprites 0, 1 and 0.
  if (++_counter == CharactersPerMouth) {
    _counter = 0;
    _mouthImg->SetSprite(_mouthSprites[_currMouthSpriteIndex]);
    _currMouthSpriteIndex = (_currMouthSpriteIndex + 1) % _mouthSprites.size();
  }
  // Counted apart from the mouth: characters 4 to 20 bring the five sounds, and character 24 the
  // first again.
  if (++_soundCounter == CharactersPerSound) {
    _soundCounter = 0;
    MusicManager::Instance().PlayOnceShotSound(DialogueSounds[_currSoundIndex]);
    _currSoundIndex = (_currSoundIndex + 1) % std::size(DialogueSounds);
  }
}

void NpcPortrait::OnTextShowFinished() {
  _mouthImg->SetSprite(_defaultMouthSprite);
  _counter = 0;
  _currMouthSpriteIndex = 0;
}

}  // namespace lanternfall
