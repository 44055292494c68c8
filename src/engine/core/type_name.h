#pragma once

#include <string>
#include <typeinfo>

namespace lanternfall {

// A class's name as written in the code, without its namespaces. Templates, event ids and logs use it.
const std::string& TypeName(const std::type_info& type);

// The name of what an object really is, which may be a class derived from `T`.
template <class T>
const std::string& TypeNameOf(const T& object) {
  return TypeName(typeid(object));
}

template <class T>
const std::string& TypeName() {
  static const std::string& name = TypeName(typeid(T));
  return name;
}

}  // namespace lanternfall
