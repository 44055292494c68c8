/*
 * Holds the code of three small test views: one switches pages with its buttons, one prints the
 * time, and one closes when its mask is clicked.
 */
#include "screens/developer/test_views.h"

#include <fmt/chrono.h>

#include "engine/core/time.h"
#include "engine/templates/properties.h"

namespace lanternfall {

void UITest::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("testContrllor", _testContrllor);
}

void UITest::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@CtrlOneBtn", &UITest::OnClickCtrlOneBtn);
  buttons.Add("@CtrlTwoBtn", &UITest::OnClickCtrlTwoBtn);
  buttons.Add("@CtrlThreeBtn", &UITest::OnClickCtrlThreeBtn);
}

// Sends both to the page of the same name, so that they stay in step.
void UITest::SwitchBoth(std::string_view page) {
  _testContrllor->SwitchPage("Test", page);
  _testContrllor->SwitchPage("Test2", page);
}

void ComTest::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("text", _text);
}

// The local time is read once per showing and does not run on while the view is open.
void ComTest::OnShow() { _text->SetText(fmt::format("{:%Y/%m/%d %H:%M:%S}", fmt::localtime(Time::UnixSeconds()))); }

Task<> WindowTest::OnCreate() {
  AddCustomEventListener(_mask, PointerEventType::Click, {this, &WindowTest::CloseWindowAnim});
  return {};
}

}  // namespace lanternfall
