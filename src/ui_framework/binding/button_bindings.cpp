/*
 * Pairs the handlers that a UI object declares with the buttons found under its node. The
 * constructor collects the buttons first, because `DeclareButtons` leads back into `Add`, which
 * searches them. `Bind` and `Unbind` then walk the pairs made at that time, so a button created
 * later is not seen.
 */
#include "ui_framework/binding/button_bindings.h"

#include "engine/core/lists.h"
#include "engine/ui/button.h"
#include "ui_framework/window_manager/traversal.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

ButtonBindings::ButtonBindings(UIBase& ui) : _ui(&ui) {
  // The root carries a `UIBase` itself and must not count as nested.
  const auto isNestedUI = [&](const Node& node) { return &node != &ui.GetNode() && node.GetComponent<UIBase>(); };
  for (const Node* node : BreadthTraversal(ui.GetNode(), isNestedUI)) {
    if (auto* button = node->GetComponent<Button>()) _buttons.emplace_back(button);
  }
  ui.DeclareButtons(*this);
}

void ButtonBindings::Add(std::string_view buttonName, Action handler) {
  const auto* button = FindIf(_buttons, [&](const auto& found) { return found->GetNode().Name() == buttonName; });
  // A name without a button is kept with a null target, which `Bind` skips and `MissingButtons`
  // reports.
  _bindings.push_back({std::string(buttonName), button ? *button : nullptr, std::move(handler)});
}

void ButtonBindings::Bind() const {
  for (const Binding& binding : _bindings) {
    if (binding.Target) binding.Target->OnClick.Add(binding.Handler);
  }
}

void ButtonBindings::Unbind() const {
  for (const Binding& binding : _bindings) {
    if (binding.Target) binding.Target->OnClick.Remove(binding.Handler);
  }
}

std::vector<std::string> ButtonBindings::MissingButtons() const {
  std::vector<std::string> names;
  for (const Binding& binding : _bindings) {
    if (!binding.Target) names.push_back(binding.Name);
  }
  return names;
}

std::vector<std::string> ButtonBindings::UnhandledButtons() const {
  std::vector<std::string> names;
  for (const Handle<Button>& button : _buttons) {
    const bool isHandled = FindIf(_bindings, [&](const Binding& binding) { return binding.Target == button; });
    // The handle is tested before its node is read.
    if (button && !isHandled && button->GetNode().Name().starts_with('@')) names.push_back(button->GetNode().Name());
  }
  return names;
}

}  // namespace lanternfall
