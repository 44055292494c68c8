/*
 * Parses a list of keys from an attribute. The new keys replace the old ones only after the last
 * word is read, and a missing attribute leaves the old ones in place, so the list does not become
 * empty.
 */
#include "engine/animation/keyframes.h"

#include <charconv>
#include <optional>

#include "engine/templates/properties.h"

namespace lanternfall {
namespace {

template <class T>
std::optional<T> ParseKeyValue(std::string_view text) {
  if constexpr (std::is_same_v<T, Color>) {
    return Color::Parse(text);
  } else {
    T value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
  }
}

}  // namespace

template <class T>
void Keyframes<T>::Read(Properties& properties, std::string_view name, float length) {
  std::vector<std::string> words;
  properties.Value(name, words);
  if (words.empty()) return;

  // Three bare values over a length of 2 get a spacing of 2 / 2 = 1 and the times 0, 1 and 2. For
  // a single value, the lower bound of 1 prevents a division by 0.
  const float spacing = length / std::max(static_cast<float>(words.size()) - 1, 1.0f);
  std::vector<Key> keys;
  for (const std::string_view word : words) {
    const size_t colon = word.find(':');
    const bool isTimed = colon != std::string_view::npos;
    const auto time = isTimed ? ParseKeyValue<float>(word.substr(0, colon)) : spacing * static_cast<float>(keys.size());
    const auto value = ParseKeyValue<T>(isTimed ? word.substr(colon + 1) : word);
    if (!time || !value || (!keys.empty() && *time < keys.back().Time)) {
      properties.Fail(std::string(name) + " has an unreadable or misplaced key: " + std::string(word));
    }
    keys.push_back({*time, *value});
  }
  _keys = std::move(keys);
}

// `Read` is defined here and not in the header, so other files can link it only for these types.
template class Keyframes<float>;
template class Keyframes<Color>;

}  // namespace lanternfall
