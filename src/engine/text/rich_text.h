#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace lanternfall {

// One code point of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t Code = 0;
  std::optional<Color> Tint;
  std::optional<float> Size;
  bool IsBold = false;
  bool IsWaving = false;
};

using RichText = std::vector<StyledCharacter>;

// Reads UTF-8 with <b>, <size=N>, <color=#RRGGBB[AA]>, <color=name> and <wave>. Tags may nest, overlap
// or stay open; anything else in angle brackets is ordinary text. A backslash and an n break the line.
// The result takes over the memory of `spent`.
RichText ParseRichText(std::string_view markup, RichText spent = {});

std::string ToPlainText(const RichText& text);

}  // namespace lanternfall
