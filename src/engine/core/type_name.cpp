/*
 * Demangles a type's name once, strips its scopes and caches it; map growth leaves the returned
 * references valid.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace lanternfall {

const std::string& TypeName(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::string> names;
  std::string& name = names[type];
  if (name.empty()) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' spares scopes in template arguments: a::Box<b::C> becomes
    // Box<b::C>.
    const size_t scope = name.rfind("::", name.find('<'));
    if (scope != std::string::npos) name.erase(0, scope + 2);
  }
  return name;
}

}  // namespace lanternfall
