/*
 * Turns UTF-8 markup into styled code points, and those back into plain text. ParseRichText walks
 * the markup from front to back; a tag it knows changes OpenTags, and whatever else comes is
 * decoded and stamped with the style open at that point. A tag whose value cannot be read stays in
 * the text as written.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>

namespace lanternfall {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Pure red can hardly be read on a dark ground and pure green glares, so in text these names are softer inks.
std::optional<Color> ParseTint(std::string_view text) {
  if (text == "red") return Color::Parse("#F8554A");
  if (text == "green") return Color::Parse("#7FD962");
  return Color::Parse(text);
}

// Takes at least one byte, so the parsing loop moves on even through broken text; the view must
// not be empty. In E4 B8 AD the first byte has three leading ones and adds its low bits, 4; the
// result is 0x4E2D.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return ReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in place, as it may begin the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

void AppendCodePoint(std::string& text, char32_t code) {
  constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
  // 0x4E2D is above 0x800 but below 0x10000, so two bytes trail: E4, then B8 and AD.
  const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(Leads[trailing] | code >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::optional<float> ParseFontSize(std::string_view text) {
  float size = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
  // The number must fill the whole text, so 40px is refused.
  return error == std::errc() && end == text.end() && size > 0 ? std::optional(size) : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // False if `tag`, given without its brackets, is not one.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) return Open(_tints, ParseTint(tag.substr(tag.find('=') + 1)));
    if (tag.starts_with("size=")) return Open(_sizes, ParseFontSize(tag.substr(tag.find('=') + 1)));
    if (tag == "b") return Open(_bolds, std::optional(true));
    if (tag == "wave") return Open(_waves, std::optional(true));
    if (tag == "/color") return Close(_tints);
    if (tag == "/size") return Close(_sizes);
    if (tag == "/b") return Close(_bolds);
    if (tag == "/wave") return Close(_waves);
    return false;
  }

  StyledCharacter Style(char32_t code) const {
    return {code, Innermost(_tints), Innermost(_sizes), !_bolds.empty(), !_waves.empty()};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& open, std::optional<T> value) {
    if (value) open.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& open) {
    // A closing tag with nothing to close is swallowed, not shown.
    if (!open.empty()) open.pop_back();
    return true;
  }

  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::nullopt : std::optional(open.back());
  }

  // One stack for each kind lets tags overlap: closing bold leaves a size opened after it in
  // force.
  std::vector<Color> _tints;
  std::vector<float> _sizes;
  std::vector<bool> _bolds;
  std::vector<bool> _waves;
};

}  // namespace

RichText ParseRichText(std::string_view markup, RichText spent) {
  RichText text = std::move(spent);
  text.clear();
  OpenTags tags;
  while (!markup.empty()) {
    const size_t tagEnd = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos && tags.Apply(markup.substr(1, tagEnd - 1))) {
      markup.remove_prefix(tagEnd + 1);
    } else if (markup.starts_with("\\n")) {
      text.push_back(tags.Style('\n'));
      markup.remove_prefix(2);
    } else {
      // If a bracket opens no known tag, it alone is taken here, so a real tag later in the same
      // stretch is still found.
      text.push_back(tags.Style(TakeCodePoint(markup)));
    }
  }
  return text;
}

std::string ToPlainText(const RichText& text) {
  std::string plain;
  for (const StyledCharacter& character : text) AppendCodePoint(plain, character.Code);
  return plain;
}

}  // namespace lanternfall
