#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/templates/element.h"

namespace lanternfall {

class TemplateParser;

// Builds trees of nodes from the XML templates, each parsed once; see docs/templates.md. Paths leave
// out the ".xml". Every fault is a `TemplateError`.
class Templates : public Service<Templates> {
 public:
  Templates();
  ~Templates();

  // Lets templates name these components.
  template <class... Components>
  void Register() {
    (_factories.emplace(TypeName<Components>(), &Make<Components>), ...);
  }

  static bool Exists(const std::string& path);
  // Parses every template under a folder, and gives those that no other one uses as a piece.
  static std::vector<std::string> ListWhole(std::string_view folder);

  // A copy that is in no tree yet, so none of its hooks has run.
  static std::unique_ptr<Node> Build(const std::string& path);
  static Node& Instantiate(const std::string& path, Node& parent) { return parent.Adopt(Build(path)); }
  // The T on the copy's root.
  template <class T>
  static T& Instantiate(const std::string& path, Node& parent) {
    std::unique_ptr<Node> root = Build(path);
    T* component = root->GetComponent<T>();
    if (!component) throw TemplateError(path + ".xml:1", "the root is no " + TypeName<T>());
    parent.Adopt(std::move(root));
    return *component;
  }

 private:
  friend class TemplateBuilder;

  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

  std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> _factories;
  std::unique_ptr<TemplateParser> _parser;
};

}  // namespace lanternfall
