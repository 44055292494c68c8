#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace lanternfall {

class Button;
class UIBase;

// Connects a UI object's handlers to its buttons, by node name, for as long as the object is bound.
// The buttons inside a nested UI object belong to that object.
class ButtonBindings {
 public:
  // Finds the object's buttons and asks it to declare its handlers.
  explicit ButtonBindings(UIBase& ui);

  template <class Owner, class Result>
  void Add(std::string_view buttonName, Result (Owner::*handler)()) {
    Add(buttonName, Action(static_cast<Owner*>(_ui), handler));
  }
  void Add(std::string_view buttonName, Action handler);

  void Bind() const;
  void Unbind() const;

  // For checking a template against its class: the declared names that no button has, and the
  // buttons named "@..." that have no handler.
  std::vector<std::string> MissingButtons() const;
  std::vector<std::string> UnhandledButtons() const;

 private:
  struct Binding {
    std::string Name;
    Handle<Button> Target;
    Action Handler;
  };

  UIBase* _ui;
  std::vector<Handle<Button>> _buttons;
  std::vector<Binding> _bindings;
};

}  // namespace lanternfall
