/*
 * Renders a value as one line of text, recursing from a record into its fields and from a list
 * into its elements, with the branch chosen by type at compile time.
 */
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <type_traits>

#include "data/fields.h"

namespace lanternfall {

// The diagnostic text of a row, a record or one of their fields: "{ ID:7,SpriteName:Coin,}".
template <class T>
std::string ToDiagnosticText(const T& value) {
  if constexpr (HasFields<T>) {
    std::string text = "{ ";
    T::VisitFields(value, [&](const char* name, const auto& field) {
      text += FieldKey<T>(name) + ":" + ToDiagnosticText(field) + ",";
    });
    return text + "}";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    // Strings are neither quoted nor escaped, so the text cannot be parsed back reliably.
    return fmt::format("{}", value);
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToDiagnosticText(*value) : "null";
  } else if constexpr (requires { value.second; }) {
    return ToDiagnosticText(value.first) + ":" + ToDiagnosticText(value.second);
  } else {
    std::string text;
    // Empty at first, so that no comma precedes the first element: 3 and 5 give "[3,5]", and a map
    // of 3 to 5 gives "[3:5]".
    const char* separator = "";
    for (const auto& element : value) {
      text += separator + ToDiagnosticText(element);
      separator = ",";
    }
    return "[" + text + "]";
  }
}

}  // namespace lanternfall
