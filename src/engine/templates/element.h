#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lanternfall {

// A fault in a template. The message begins with the file and the line.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(const std::string& source, const std::string& message) : std::runtime_error(source + ": " + message) {}
};

// One element of a template, with its styles and the templates that it uses already merged in.
struct Element {
  struct Attribute {
    std::string Name;
    std::string Value;
    std::string Source;
  };

  const Attribute* Find(std::string_view name) const;
  // Replaces an attribute of the same name, except that classes and fields add up.
  void Merge(const Attribute& attribute);

  std::string Tag;
  std::string Source;  // "file:line"
  std::vector<Attribute> Attributes;
  std::vector<Element> Children;
};

}  // namespace lanternfall
