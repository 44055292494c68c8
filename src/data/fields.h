#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

// Declares the public fields of a table row or save record, each as (Type, Name) or
// (Type, Name, default), together with VisitFields, which hands every field and its name to a
// visitor in this order. Reading, writing and the diagnostic text all go through VisitFields, so a
// field is stated once. The name is also the field's key in the files: renaming one changes the format.
#define LF_FIELDS(...)                                         \
  LF_FOR_EACH(LF_DECLARE_FIELD, __VA_ARGS__)                   \
  template <class Record, class Visitor>                       \
  static void VisitFields(Record& record, Visitor&& visitor) { \
    LF_FOR_EACH(LF_VISIT_FIELD, __VA_ARGS__)                   \
  }

// The same for a record that extends Base, whose fields come first.
#define LF_MORE_FIELDS(Base, ...)                              \
  LF_FOR_EACH(LF_DECLARE_FIELD, __VA_ARGS__)                   \
  template <class Record, class Visitor>                       \
  static void VisitFields(Record& record, Visitor&& visitor) { \
    Base::VisitFields(record, visitor);                        \
    LF_FOR_EACH(LF_VISIT_FIELD, __VA_ARGS__)                   \
  }

#define LF_DECLARE_FIELD(Type, Name, ...) Type Name{__VA_ARGS__};
#define LF_VISIT_FIELD(Type, Name, ...) visitor(#Name, record.Name);

// Applies a macro to each parenthesised argument. Every rescan unrolls one more, 64 at least.
#define LF_FOR_EACH(macro, ...) LF_RESCAN_64(LF_FOR_EACH_STEP(macro, __VA_ARGS__))
#define LF_FOR_EACH_STEP(macro, first, ...) macro first __VA_OPT__(LF_FOR_EACH_AGAIN LF_PARENS(macro, __VA_ARGS__))
#define LF_FOR_EACH_AGAIN() LF_FOR_EACH_STEP
#define LF_PARENS ()
#define LF_RESCAN_64(...) LF_RESCAN_16(LF_RESCAN_16(LF_RESCAN_16(LF_RESCAN_16(__VA_ARGS__))))
#define LF_RESCAN_16(...) LF_RESCAN_4(LF_RESCAN_4(LF_RESCAN_4(LF_RESCAN_4(__VA_ARGS__))))
#define LF_RESCAN_4(...) LF_RESCAN(LF_RESCAN(LF_RESCAN(LF_RESCAN(__VA_ARGS__))))
#define LF_RESCAN(...) __VA_ARGS__

namespace lanternfall {

// Weighted draws and the HUD walk these maps, so their order is part of the data.
using IntMap = OrderedMap<int, int>;

struct IgnoreFields {
  void operator()(const char* /*name*/, auto& /*field*/) const {}
};

// A struct declared with LF_FIELDS.
template <class T>
concept HasFields = requires(T& record) {
  T::VisitFields(record, IgnoreFields{});
};

// A field's key in the files: its name, with a small first letter where the record asks for that.
template <HasFields Record>
std::string FieldKey(const char* name) {
  std::string key = name;
  if constexpr (requires { Record::LowerCamelKeys; }) key[0] = static_cast<char>(key[0] - 'A' + 'a');
  return key;
}

}  // namespace lanternfall
