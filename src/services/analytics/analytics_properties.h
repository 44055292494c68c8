#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lanternfall {

struct AnalyticsProperty {
  std::string Key;
  std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<int>> Value;
};

// What an event carries, in order: `{{"#item_id_v2", itemId}, {"#boss_name_v2", name}}`.
using AnalyticsProperties = std::vector<AnalyticsProperty>;

// A compact JSON object.
std::string ToJson(const AnalyticsProperties& properties);

// "11001,11031".
std::string JoinIds(const std::vector<int>& ids);

}  // namespace lanternfall
