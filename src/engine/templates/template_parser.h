#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/element.h"

namespace lanternfall {

// Reads template files and merges their `style`, `Use` and `Set` away.
class TemplateParser {
 public:
  const Element& Load(const std::string& path);

 private:
  static constexpr const char* StylesPath = "Prefabs/Styles";

  Element Resolve(const Element& written);
  void Overlay(const Element& written, Element& target);
  void MergeAttributes(const Element& written, Element& target);
  const Element& Style(const std::string& name, const std::string& source);

  std::map<std::string, Element> _templates;
  std::optional<std::map<std::string, Element>> _styles;
  std::vector<std::string> _loading;
};

}  // namespace lanternfall
