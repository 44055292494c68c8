#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lanternfall {

class Properties;

// A value that changes over time, in straight lines from key to key.
template <class T>
class Keyframes {
 public:
  struct Key {
    float Time = 0;
    T Value{};

    bool operator==(const Key&) const = default;
  };

  Keyframes(T constant) : _keys{{0, constant}} {}
  // From time 0 to time 1.
  Keyframes(T from, T to) : _keys{{0, from}, {1, to}} {}

  // From an attribute, if given: "0:1 0.2:1.5 1:0", or bare values spread evenly from 0 to `length`.
  void Read(Properties& properties, std::string_view name, float length = 1);

  // `bend` eases the way between two keys.
  template <class Bend = std::identity>
  T At(float time, Bend bend = {}) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.Value;
    return Lerp(last.Value, next->Value, bend((time - last.Time) / (next->Time - last.Time)));
  }

  bool operator==(const Keyframes&) const = default;

 private:
  std::vector<Key> _keys;  // At least one, in order of time.
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace lanternfall
