#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/text/text.h"

namespace lanternfall {

// Reveals the `Text` on its node one code point at a time. Nothing is reported from inside `ShowText`,
// and nothing more for a text once it is replaced.
class Typewriter final : public Component {
 public:
  // Not raised for the characters that a skip reveals.
  Signal<char32_t> OnCharacterVisible;
  // Once for each text, also an empty or a skipped one.
  Signal<> OnTextShowed;

  void ShowText(std::string markup);
  // Does nothing when no text is being typed.
  void Skip();
  bool IsTyping() const { return Target()._visibleCount != Text::AllCharacters; }

  void Describe(Properties& properties) override;

 private:
  void Update() override;
  Text& Target() const { return *GetNode().GetComponent<Text>(); }

  float _charactersPerSecond = 30;
  float _charactersDue = 0;
};

}  // namespace lanternfall
