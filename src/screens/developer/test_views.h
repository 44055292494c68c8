#pragma once

#include <string_view>

#include "engine/text/text.h"
#include "ui_framework/controllers/ui_controller_host.h"
#include "ui_framework/widgets/ui_widgets.h"
#include "ui_framework/window_manager/ui_base.h"

// The smallest panel, widget, child view and window, for trying things out. The game opens none of them.
namespace lanternfall {

struct UITestData : UIData {};

// Switches the pages of two controllers.
class UITest final : public UIComponent<UITestData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  void OnClickCtrlOneBtn() { SwitchBoth("One"); }
  void OnClickCtrlTwoBtn() { SwitchBoth("Two"); }
  void OnClickCtrlThreeBtn() { _testContrllor->SwitchPage("Test", "Three"); }
  void SwitchBoth(std::string_view page);

  Handle<UIControllerHost> _testContrllor;
};

struct TestBtnData : UIData {};

class TestBtn final : public UIWidgets<TestBtnData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UITest/TestBtn";
};

struct ComTestData : UIData {};

// Tells when it was shown.
class ComTest final : public UIComponent<ComTestData> {
 public:
  void Describe(Properties& properties) override;

 private:
  void OnShow() override;

  Handle<Text> _text;
};

struct WindowTestData : UIData {};

class WindowTest final : public UIComponent<WindowTestData, WindowLayer> {
 private:
  Task<> OnCreate() override;
  void OnShow() override { OpenWindowAnim(); }
};

}  // namespace lanternfall
