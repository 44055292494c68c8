/*
 * Turns event properties into a JSON object and id lists into comma-separated text.
 */
#include "services/analytics/analytics_properties.h"

#include <nlohmann/json.hpp>

namespace lanternfall {

std::string ToJson(const AnalyticsProperties& properties) {
  auto object = nlohmann::ordered_json::object();
  for (const AnalyticsProperty& property : properties) {
    // A new member starts as null, and a monostate leaves it so. A repeated key reuses the same
    // member.
    auto& member = object[property.Key];
    std::visit(
        [&]<class T>(const T& value) {
          if constexpr (!std::is_same_v<T, std::monostate>) member = value;
        },
        property.Value);
  }
  return object.dump();
}

std::string JoinIds(const std::vector<int>& ids) {
  std::string joined;
  for (const int id : ids) joined += (joined.empty() ? "" : ",") + std::to_string(id);
  return joined;
}

}  // namespace lanternfall
