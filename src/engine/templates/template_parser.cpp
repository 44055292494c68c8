/*
 * Turns template files into resolved Element trees. Load parses a file and passes it to Resolve,
 * which replaces a Use element by a copy of the template it names and then overlays the attributes
 * and children written there. Overlay resolves the children in turn, so nested templates load on
 * demand, and Load keeps each result by path. The style sheet is read when a style is first asked
 * for.
 */
#include "engine/templates/template_parser.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/lists.h"
#include "engine/core/scope_exit.h"
#include "engine/resources/resources.h"
#include "engine/templates/templates.h"

namespace lanternfall {
namespace {

// One XML file as it is written.
class XmlFile {
 public:
  explicit XmlFile(const std::string& path) : _name(path + ".xml"), _text(Resources::Current().Read(_name)) {}

  Element Parse() const {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
    if (!result) throw TemplateError(SourceAt(result.offset), result.description());
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
      throw TemplateError(SourceAt(second.offset_debug()), "a template has one root");
    }
    return Convert(document.document_element());
  }

 private:
  std::string SourceAt(ptrdiff_t offset) const {
    // Offsets outside the text are clamped. The line is one more than the breaks before the
    // offset, so after two breaks it is 3.
    const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
    return fmt::format("{}:{}", _name, 1 + std::count(_text.begin(), end, '\n'));
  }

  Element Convert(const pugi::xml_node& node) const {
    Element element{node.name(), SourceAt(node.offset_debug())};
    // By default pugixml drops comments and blank text, so what is refused here is real text.
    if (node.type() != pugi::node_element) throw TemplateError(element.Source, "stray text");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (element.Find(attribute.name()))
        throw TemplateError(element.Source, fmt::format("{} twice", attribute.name()));
      element.Attributes.push_back({attribute.name(), attribute.value(), element.Source});
    }
    for (const pugi::xml_node& child : node.children()) element.Children.push_back(Convert(child));
    return element;
  }

  std::string _name;
  std::string _text;
};

const std::string& RequiredAttribute(const Element& element, std::string_view name) {
  const Element::Attribute* attribute = element.Find(name);
  if (!attribute) throw TemplateError(element.Source, fmt::format("{} needs a {}", element.Tag, name));
  return attribute->Value;
}

Element* FindNamed(Element& root, std::string_view name) {
  for (Element& child : root.Children) {
    const Element::Attribute* childName = child.Find("name");
    // Depth first, and a child is tested before what lies under it. The root itself is not tested.
    if (Element* found = childName && childName->Value == name ? &child : FindNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

const Element& TemplateParser::Load(const std::string& path) {
  if (const auto found = _templates.find(path); found != _templates.end()) return found->second;
  _loading.push_back(path);
  // The path must leave the list even if parsing throws, or a later use of it would be taken for a
  // cycle.
  const ScopeExit done([this] { _loading.pop_back(); });
  return _templates.emplace(path, Resolve(XmlFile(path).Parse())).first->second;
}

Element TemplateParser::Resolve(const Element& written) {
  Element element{written.Tag};
  if (written.Tag == "Use") {
    const std::string& path = RequiredAttribute(written, "template");
    if (!Templates::Exists(path)) throw TemplateError(written.Source, "unknown template " + path);
    // _loading holds the chain of templates still being resolved. If A uses B and B uses A, A is
    // in it when B is resolved.
    if (Contains(_loading, path)) throw TemplateError(written.Source, path + " uses itself");
    element = Load(path);
    _pieces.insert(path);
  }
  element.Source = written.Source;
  Overlay(written, element);
  return element;
}

void TemplateParser::Overlay(const Element& written, Element& target) {
  MergeAttributes(written, target);
  for (const Element& child : written.Children) {
    if (child.Tag != "Set") {
      target.Children.push_back(Resolve(child));
    } else if (Element* part = FindNamed(target, RequiredAttribute(child, "part"))) {
      // A Set nested in this one is looked up only inside the part.
      Overlay(child, *part);
    } else {
      throw TemplateError(child.Source, "no part is named " + RequiredAttribute(child, "part"));
    }
  }
}

void TemplateParser::MergeAttributes(const Element& written, Element& target) {
  // Styles merge first, so the element's own attributes win over theirs, and a later style wins
  // over an earlier one.
  if (const Element::Attribute* styles = written.Find("style")) {
    std::istringstream names(styles->Value);
    for (std::string name; names >> name;) {
      for (const auto& attribute : Style(name, written.Source).Attributes) {
        target.Merge({attribute.Name, attribute.Value, written.Source});
      }
    }
  }
  const std::string_view own = written.Tag == "Use"     ? "template"
                               : written.Tag == "Set"   ? "part"
                               : written.Tag == "Style" ? "id"
                                                        : "";
  for (const Element::Attribute& attribute : written.Attributes) {
    if (attribute.Name != "style" && attribute.Name != own) target.Merge(attribute);
  }
}

const Element& TemplateParser::Style(const std::string& name, const std::string& source) {
  if (!_styles) {
    const Element sheet = XmlFile(StylesPath).Parse();
    // The map exists before it is filled, so a style can name one above it through this same
    // method. One further down is still unknown at that point and throws.
    _styles.emplace();
    for (const Element& style : sheet.Children) MergeAttributes(style, (*_styles)[RequiredAttribute(style, "id")]);
  }
  const auto found = _styles->find(name);
  if (found == _styles->end()) throw TemplateError(source, "unknown style " + name);
  return found->second;
}

}  // namespace lanternfall
