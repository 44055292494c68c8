#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/templates/element.h"

namespace lanternfall {

// Reads template files and merges their `style`, `Use` and `Set` away.
class TemplateParser {
 public:
  static constexpr const char* StylesPath = "Prefabs/Styles";

  const Element& Load(const std::string& path);
  // Whether a template that has been loaded uses this one.
  bool IsPiece(const std::string& path) const { return _pieces.contains(path); }

 private:
  Element Resolve(const Element& written);
  void Overlay(const Element& written, Element& target);
  void MergeAttributes(const Element& written, Element& target);
  const Element& Style(const std::string& name, const std::string& source);

  std::map<std::string, Element> _templates;
  std::optional<std::map<std::string, Element>> _styles;
  std::vector<std::string> _loading;
  std::set<std::string> _pieces;
};

}  // namespace lanternfall
