#pragma once

#include <optional>
#include <string_view>

namespace lanternfall {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack
};

// Maps 0..1 onto a curve from 0 to 1. The back eases leave that range on the way.
float Evaluate(Ease ease, float t);

std::optional<Ease> ParseEase(std::string_view name);

}  // namespace lanternfall
