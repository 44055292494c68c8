/*
 * Keeps the selected page of each named controller and passes a selection on to the
 * `CompController`s that answer to this host. `Describe` reads the controllers and `OnCreated`
 * applies their first pages. Both `SwitchPage` overloads end in `NotifyCompControllers`, the one
 * by name after turning the name into an index.
 */
#include "ui_framework/controllers/ui_controller_host.h"

#include "engine/core/log.h"
#include "engine/templates/properties.h"
#include "ui_framework/controllers/comp_controller.h"

namespace lanternfall {

void UIControllerHost::Describe(Properties& properties) {
  properties.Records("Controller", [this](Properties& record) {
    ControllerData& controller = _controllers.emplace_back();
    record.Value("name", controller.Name);
    record.Value("pages", controller.Pages);
    record.Value("selected", controller.SelectedIndex);
  });
}

void UIControllerHost::OnCreated() {
  for (const ControllerData& controller : _controllers) {
    if (!controller.CurrentPage().empty()) NotifyCompControllers(controller);
  }
}

ControllerData* UIControllerHost::FindController(std::string_view controllerName) {
  return FindIf(_controllers, [&](const ControllerData& controller) { return controller.Name == controllerName; });
}

std::string UIControllerHost::GetCurrentPage(std::string_view controllerName) {
  const ControllerData* controller = FindController(controllerName);
  // An unknown controller and a selection out of range both give an empty string.
  return controller ? controller->CurrentPage() : "";
}

void UIControllerHost::SwitchPage(std::string_view controllerName, std::string_view pageName) {
  const ControllerData* controller = FindController(controllerName);
  if (!controller)
    return Log::Warning("[UIControllerHost] '{}'：控制器 '{}' 不存在。", GetNode().Name(), controllerName);
  const auto page = std::ranges::find(controller->Pages, pageName);
  if (page == controller->Pages.end()) {
    return Log::Warning("[UIControllerHost] 控制器 '{}' 中找不到页面 '{}'。", controllerName, pageName);
  }
  // The place in `Pages` is the index. If a name is listed twice, the first is taken.
  SwitchPage(controllerName, static_cast<int>(page - controller->Pages.begin()));
}

void UIControllerHost::SwitchPage(std::string_view controllerName, int pageIndex) {
  ControllerData* controller = FindController(controllerName);
  if (!controller || !controller->HasPage(pageIndex)) return;
  // Stored before the parts are told, because they get their page through `CurrentPage`. Selecting
  // the same page again applies it again.
  controller->SelectedIndex = pageIndex;
  NotifyCompControllers(*controller);
}

void UIControllerHost::NotifyCompControllers(const ControllerData& controller) const {
  for (CompController* part : GetNode().GetComponentsInChildren<CompController>()) {
    // The search starts at the parent, so a host on the part's own node does not count: a part
    // beside this host answers to one higher up. Parts under a nested host are passed over, as
    // that host dresses them.
    const Node* above = part->GetNode().Parent();
    if (above && above->GetComponentInParent<UIControllerHost>() == this) {
      part->ApplySnapshot(controller.Name, controller.CurrentPage());
    }
  }
}

}  // namespace lanternfall
