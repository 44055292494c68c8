/*
 * Converts field-declared records to and from ordered JSON by walking VisitFields. RecordReader
 * looks up each field's key and picks a Read overload by the field's type; records, lists and
 * optionals recurse, and the path grows on the way down so that a FieldError can name the spot.
 * ToRecordJson does the reverse, choosing a branch by type at compile time. A throw while reading
 * leaves the record partly filled.
 */
#pragma once

// JSON for anything declared with LF_FIELDS. Slow to compile: only the table loader and the save
// codec include it.

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/fields.h"

namespace lanternfall {

using RecordJson = nlohmann::ordered_json;

// A value that does not fit its field. The message starts with the field's path: "NodeInfo[2].type".
class FieldError : public std::runtime_error {
 public:
  FieldError(const std::string& path, const std::string& problem)
      : std::runtime_error(path.empty() ? problem : fmt::format("字段 {}：{}", path, problem)) {}
};

// Fills records from JSON, checking the kind of every value. Unknown members are ignored.
class RecordReader {
 public:
  // What a member that is missing or null means.
  enum class Missing { Fails, KeepsDefault };

  explicit RecordReader(Missing missing) : _missing(missing) {}

  template <HasFields Record>
  void Read(const RecordJson& json, Record& record, const std::string& path = {}) const {
    Expect(json.is_object(), path, "应为对象");
    Record::VisitFields(record, [&](const char* name, auto& field) {
      const std::string key = FieldKey<Record>(name);
      const std::string fieldPath = path.empty() ? key : path + "." + key;
      const auto member = json.find(key);
      if (member != json.end() && !member->is_null()) {
        Read(*member, field, fieldPath);
      } else {
        // With KeepsDefault the field is left untouched, so it holds its declared default when the
        // record is new.
        Expect(_missing == Missing::KeepsDefault, fieldPath, "缺失或为 null");
      }
    });
  }

 private:
  static void Expect(bool holds, const std::string& path, const char* problem) {
    if (!holds) throw FieldError(path, problem);
  }

  template <class Number>
  static Number ReadNumber(const RecordJson& json, const std::string& path) {
    Expect(json.is_number(), path, "应为数字");
    // Whole numbers are cut toward zero: 3.9 reads as 3 and -3.9 as -3. Working in double lets the
    // next check see the value before it is narrowed.
    const double number = std::is_integral_v<Number> ? std::trunc(json.get<double>()) : json.get<double>();
    using Limits = std::numeric_limits<Number>;
    // Casting a number outside the target's range is undefined, so it is refused first: 2147483648
    // throws for an int, while 2147483647.5 has already been cut to a value that fits.
    Expect(number >= Limits::lowest() && number <= Limits::max(), path, "数值超出范围");
    return static_cast<Number>(number);
  }

  void Read(const RecordJson& json, int& value, const std::string& path) const { value = ReadNumber<int>(json, path); }

  void Read(const RecordJson& json, float& value, const std::string& path) const {
    value = ReadNumber<float>(json, path);
  }

  void Read(const RecordJson& json, bool& value, const std::string& path) const {
    Expect(json.is_boolean(), path, "应为 true 或 false");
    value = json.get<bool>();
  }

  void Read(const RecordJson& json, std::string& value, const std::string& path) const {
    Expect(json.is_string(), path, "应为字符串");
    value = json.get<std::string>();
  }

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Read(const RecordJson& json, Enum& value, const std::string& path) const {
    // Any int is accepted, even one that no enumerator has; narrower limits are left to the
    // caller.
    value = static_cast<Enum>(ReadNumber<int>(json, path));
  }

  template <class T>
  void Read(const RecordJson& json, std::optional<T>& value, const std::string& path) const {
    // A null record field never gets here, since the member loop handles it, so an optional field
    // is filled only by a real value.
    Read(json, value.emplace(), path);
  }

  template <class T>
  void Read(const RecordJson& json, std::vector<T>& list, const std::string& path) const {
    Expect(json.is_array(), path, "应为数组");
    list.resize(json.size());
    for (std::size_t i = 0; i < list.size(); ++i) Read(json[i], list[i], ElementPath(path, i));
  }

  void Read(const RecordJson& json, std::set<int>& set, const std::string& path) const {
    std::vector<int> list;
    Read(json, list, path);
    // Repeated ids in the array merge silently, unlike the keys of a map.
    set.insert(list.begin(), list.end());
  }

  void Read(const RecordJson& json, IntMap& map, const std::string& path) const {
    Expect(json.is_array(), path, "应为数组");
    for (std::size_t i = 0; i < json.size(); ++i) {
      const RecordJson& pair = json[i];
      const std::string pairPath = ElementPath(path, i);
      Expect(pair.is_array() && pair.size() >= 2, pairPath, "应为 [键, 值]");
      const int key = ReadNumber<int>(pair[0], pairPath);
      // Must come before map[key], which would let a second pair such as [3, 1] overwrite an
      // earlier [3, 5].
      Expect(!map.Contains(key), pairPath, "键重复");
      map[key] = ReadNumber<int>(pair[1], pairPath);
    }
  }

  static std::string ElementPath(const std::string& path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
  }

  Missing _missing;
};

// Records become objects, enums numbers, and maps arrays of [key, value] in insertion order.
template <class T>
RecordJson ToRecordJson(const T& value) {
  // The tests run from the specific to the general: whatever is no record, enum, plain value,
  // optional or pair is taken for a sequence and iterated.
  if constexpr (HasFields<T>) {
    RecordJson object = RecordJson::object();
    T::VisitFields(value,
                   [&](const char* name, const auto& field) { object[FieldKey<T>(name)] = ToRecordJson(field); });
    return object;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (requires { value.has_value(); }) {
    // An empty optional is written as null, which the reader treats as missing.
    return value ? ToRecordJson(*value) : RecordJson();
  } else if constexpr (requires { value.second; }) {
    // Reached for the entries of a map, which the loop below hands over one by one: 5 mapped to 2
    // becomes [5, 2].
    return RecordJson::array({value.first, value.second});
  } else {
    RecordJson array = RecordJson::array();
    for (const auto& element : value) array.push_back(ToRecordJson(element));
    return array;
  }
}

}  // namespace lanternfall
