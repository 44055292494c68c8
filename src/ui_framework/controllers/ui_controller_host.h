#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lists.h"
#include "engine/scene/component.h"

namespace lanternfall {

// A list of pages, one of which is selected.
struct ControllerData {
  int PageCount() const { return CountOf(Pages); }
  bool HasPage(int index) const { return index >= 0 && index < PageCount(); }
  // Empty if the selection is out of range.
  std::string CurrentPage() const { return HasPage(SelectedIndex) ? Pages[SelectedIndex] : ""; }

  std::string Name = "controller";
  std::vector<std::string> Pages{"one", "two"};
  int SelectedIndex = 0;
};

// Switches the `CompController`s under it between named looks, so that no look needs code of its own.
class UIControllerHost final : public Component {
 public:
  const std::vector<ControllerData>& Controllers() const { return _controllers; }
  // Null if there is none.
  ControllerData* FindController(std::string_view controllerName);
  std::string GetCurrentPage(std::string_view controllerName);

  // An unknown name is a warning; an index out of range is passed over in silence.
  void SwitchPage(std::string_view controllerName, std::string_view pageName);
  void SwitchPage(std::string_view controllerName, int pageIndex);

  void Describe(Properties& properties) override;

 private:
  void OnCreated() override;
  void NotifyCompControllers(const ControllerData& controller) const;

  std::vector<ControllerData> _controllers;
};

}  // namespace lanternfall
