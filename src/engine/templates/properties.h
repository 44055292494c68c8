#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/resources/sprite.h"
#include "engine/scene/node.h"
#include "engine/templates/element.h"
#include "engine/tween/ease.h"

namespace lanternfall {

// What a component sees of its template element in `Describe`. An attribute that is absent leaves the
// value as it is; one that nobody asks for, or that cannot be read, is an error.
class Properties {
 public:
  explicit Properties(const Element& element)
      : _element(element), _isAttributeRead(element.Attributes.size()), _isChildTaken(element.Children.size()) {}

  void Value(std::string_view name, bool& value);
  void Value(std::string_view name, int& value);
  void Value(std::string_view name, float& value);
  // "x y", or one number for both.
  void Value(std::string_view name, Vector2& value);
  void Value(std::string_view name, Color& value);
  void Value(std::string_view name, Ease& value);
  void Value(std::string_view name, const Sprite*& value);
  // "\n" stands for a line break.
  void Value(std::string_view name, std::string& value);
  // Separated by spaces.
  void Value(std::string_view name, std::vector<float>& values);
  void Value(std::string_view name, std::vector<std::string>& values);
  // A point of a rectangle as fractions: "x y", or "center", "top", "bottom-left" and so on.
  void Place(std::string_view name, Vector2& value);

  // `names` lists the enum's values in order.
  template <class Enum>
  void Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    if (const std::optional<int> index = ReadChoice(name, names)) value = static_cast<Enum>(*index);
  }

  // Binds the node marked `field="name"`, or the T on it, at or under this element.
  template <class T>
  void Field(std::string_view name, Handle<T>& handle) {
    _fields.push_back({name, Need::Required, Binder(handle)});
  }
  template <class T>
  void OptionalField(std::string_view name, Handle<T>& handle) {
    _fields.push_back({name, Need::Optional, Binder(handle)});
  }
  // Binds all that are so marked, in order.
  template <class T>
  void Field(std::string_view name, std::vector<Handle<T>>& handles) {
    _fields.push_back({name, Need::List, [&handles](Node& node) { return Binder(handles.emplace_back())(node); }});
  }
  // Binds the first child node, which must exist.
  void Content(Handle<Node>& handle) { _content = &handle; }

  // Takes the child elements of that tag as data in place of nodes.
  void Records(std::string_view tag, const std::function<void(Properties&)>& read);

  bool Has(std::string_view name) const { return _element.Find(name) != nullptr; }
  bool HasSize() const;
  [[noreturn]] void Fail(const std::string& message) const { throw TemplateError(_element.Source, message); }

 private:
  friend class TemplateBuilder;

  enum class Need { Required, Optional, List };

  struct Binding {
    std::string_view Name;
    Need Needed;
    std::function<bool(Node&)> Bind;
    bool IsBound = false;
  };

  template <class T>
  static auto Binder(Handle<T>& handle) {
    return [&handle](Node& node) {
      if constexpr (std::is_same_v<T, Node>) {
        handle = node;
      } else {
        handle = node.GetComponent<T>();
      }
      return static_cast<bool>(handle);
    };
  }

  const Element::Attribute* Read(std::string_view name);
  std::optional<int> ReadChoice(std::string_view name, std::initializer_list<std::string_view> names);
  // Empty if absent; otherwise between `fewest` and `most` of them.
  std::vector<float> ReadNumbers(std::string_view name, size_t fewest, size_t most);
  void ReadPlacement(Node& node);
  void RefuseUnread() const;

  const Element& _element;
  std::vector<bool> _isAttributeRead;
  std::vector<bool> _isChildTaken;
  std::vector<Binding> _fields;
  Handle<Node>* _content = nullptr;
};

}  // namespace lanternfall
