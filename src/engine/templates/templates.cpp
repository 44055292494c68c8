/*
 * Turns a parsed template into a tree of nodes by recursion, with one builder for an element.
 * Build names the node, adds and describes its components, binds the node to the fields that ask
 * for it, then builds the children. A child looks outwards through the builders above it for its
 * field, so components must be described before children are built. Listing a folder loads its
 * templates first and then drops those that others use.
 */
#include "engine/templates/templates.h"

#include "engine/core/lists.h"
#include "engine/resources/resources.h"
#include "engine/templates/properties.h"
#include "engine/templates/template_parser.h"

namespace lanternfall {

// Builds one element's node, and is the scope in which the elements under it look for their fields.
class TemplateBuilder {
 public:
  TemplateBuilder(const Element& element, TemplateBuilder* outer)
      : _element(element), _outer(outer), _properties(element) {}

  std::unique_ptr<Node> Build() {
    std::string name = _element.Tag;
    bool isActive = true;
    std::vector<std::string> classes;
    std::vector<std::string> fields;
    _properties.Value("field", fields);
    if (!fields.empty()) name = fields.back();
    _properties.Value("name", name);
    _properties.Value("active", isActive);
    _properties.Value("class", classes);

    auto node = std::make_unique<Node>(std::move(name));
    node->SetActive(isActive);
    _properties.ReadPlacement(*node);
    if (_element.Tag != "Node") AddComponent(*node, _element.Tag);
    for (const std::string& className : classes) AddComponent(*node, className);
    _properties.RefuseUnread();

    for (const std::string& field : fields) Bind(field, *node);
    for (size_t i = 0; i < _element.Children.size(); ++i) {
      // Children that the properties have marked as taken get no node of their own.
      if (!_properties._isChildTaken[i]) node->Adopt(TemplateBuilder(_element.Children[i], this).Build());
    }
    FinishFields(*node);
    return node;
  }

 private:
  void AddComponent(Node& node, const std::string& className) {
    const auto& factories = Templates::Current()._factories;
    const auto factory = factories.find(className);
    if (factory == factories.end()) _properties.Fail("unknown element or class " + className);
    node.AddComponent(factory->second()).Describe(_properties);
  }

  // To the nearest component that still lacks a field of that name.
  void Bind(const std::string& field, Node& node) {
    for (TemplateBuilder* scope = this; scope; scope = scope->_outer) {
      auto* binding = FindIf(scope->_properties._fields, [&](const Properties::Binding& candidate) {
        // A List stays open after its first binding. Other kinds close once bound, so a second
        // element with that field name goes on to the next outer scope, and fails if none wants
        // it.
        return candidate.Name == field && (!candidate.IsBound || candidate.Needed == Properties::Need::List);
      });
      if (!binding) continue;
      binding->IsBound = binding->Bind(node);
      if (!binding->IsBound) _properties.Fail("this is not the kind of component that field " + field + " needs");
      return;
    }
    throw TemplateError(_element.Find("field")->Source, "unknown or repeated field " + field);
  }

  void FinishFields(Node& node) {
    for (const Properties::Binding& binding : _properties._fields) {
      // Checked after the children have had their chance to bind. An empty List fails as well;
      // Optional alone may stay unbound.
      if (!binding.IsBound && binding.Needed != Properties::Need::Optional) {
        _properties.Fail("nothing is bound to field " + std::string(binding.Name));
      }
    }
    if (!_properties._content) return;
    if (node.ChildCount() == 0) _properties.Fail(_element.Tag + " needs a child as its content");
    *_properties._content = node.Child(0);
  }

  const Element& _element;
  // Null at the root. Outer builders are still inside their own Build while this one runs, so the
  // pointer stays good.
  TemplateBuilder* _outer;
  Properties _properties;
};

Templates::Templates() : _parser(std::make_unique<TemplateParser>()) {}
// Defined here because the header only declares TemplateParser, and unique_ptr needs the whole
// class to delete it.
Templates::~Templates() = default;

bool Templates::Exists(const std::string& path) { return Resources::Current().Locate(path + ".xml").has_value(); }

std::vector<std::string> Templates::ListWhole(std::string_view folder) {
  constexpr std::string_view Extension = ".xml";
  TemplateParser& parser = *Current()._parser;
  std::vector<std::string> paths;
  for (std::string path : Resources::Current().List(folder)) {
    if (!path.ends_with(Extension)) continue;
    path.resize(path.size() - Extension.size());
    if (path != TemplateParser::StylesPath) parser.Load(paths.emplace_back(std::move(path)));
  }
  // A later file may use an earlier one, so the pieces are known only once the loop has loaded
  // them all.
  std::erase_if(paths, [&](const std::string& path) { return parser.IsPiece(path); });
  return paths;
}

std::unique_ptr<Node> Templates::Build(const std::string& path) {
  return TemplateBuilder(Current()._parser->Load(path), nullptr).Build();
}

}  // namespace lanternfall
