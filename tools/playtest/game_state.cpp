#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/text/typewriter.h"
#include "playtest/driver.h"
#include "playtest/screen_state.h"

namespace lanternfall {
namespace {

using Json = nlohmann::ordered_json;

bool IsTextBeingTyped() {
  return std::ranges::any_of(Scene::Canvas().GetComponentsInChildren<Typewriter>(),
                             [](const Typewriter* writer) { return writer->IsActiveInScene() && writer->IsTyping(); });
}

Json DescribeButtons() {
  Json buttons = Json::array();
  for (const ReachableButton& button : ReachableButtons()) {
    buttons.push_back({{"name", button.Name}, {"owner", button.Owner}, {"x", button.Pixel.x}, {"y", button.Pixel.y}});
  }
  return buttons;
}

}  // namespace

bool IsGameBusy() { return IsTextBeingTyped(); }

std::string OwnerOf(const Node& node) {
  const Node* top = &node;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  return top->Name();
}

Json DescribeState(const Driver& driver) {
  Json state;
  state["busy"] = IsGameBusy();
  state["errors"] = driver.Errors().size();
  state["buttons"] = DescribeButtons();
  state["texts"] = ActiveTexts();
  return state;
}

}  // namespace lanternfall
