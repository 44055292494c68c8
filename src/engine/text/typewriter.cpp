/*
 * Reveals a Text character by character, by raising its visible count as time passes, and reports
 * each one and then the end.
 */
#include "engine/text/typewriter.h"

#include "engine/core/time.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void Typewriter::ShowText(std::string markup) {
  Target().SetText(std::move(markup));
  // Must follow SetText, which makes the whole text visible.
  Target()._visibleCount = 0;
  _charactersDue = 0;
}

void Typewriter::Skip() {
  if (!IsTyping()) return;
  Target()._visibleCount = Text::AllCharacters;
  OnTextShowed();
}

void Typewriter::Describe(Properties& properties) {
  properties.Value("charactersPerSecond", _charactersPerSecond);
  if (!GetNode().GetComponent<Text>()) properties.Fail("a Typewriter belongs on a Text");
  if (_charactersPerSecond <= 0) properties.Fail("a Typewriter needs a speed above 0");
}

// A listener may skip, hide the node or start another text, so nothing is remembered across a report.
void Typewriter::Update() {
  if (!IsTyping()) return;
  Text& text = Target();
  _charactersDue += Time::DeltaTime() * _charactersPerSecond;
  while (_charactersDue >= 1 && text._visibleCount < text._characters.size()) {
    _charactersDue -= 1;
    // The count is raised before the report, so a listener that starts another text is not
    // overruled.
    OnCharacterVisible(text._characters[text._visibleCount++].Code);
    if (!IsActiveInScene()) return;
  }
  // A listener that skipped has set the count far past the size, so the end is not reported twice.
  if (text._visibleCount == text._characters.size()) Skip();
}

}  // namespace lanternfall
